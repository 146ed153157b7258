#pragma once
#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace game {

// The creator's drag component on every node, ghost and answer point of the board. A press
// selects the touched node 0.1 s later (and, in circle alignment, takes the object as the
// centre or a member); holding 0.3 s starts a drag that follows the pointer inside the board's
// area; the release snaps to the grid or onto a circle and puts the selection marker on the
// node. A layered node gets its pointer events on its first layer, which calls the UT*
// operations here on the node's root.
class CreatorCanMove : public eng::Component {
 public:
  bool isHideArrow = false;  // the tutorial fingers pointing at this object have been hidden
  float touchTime = 0;       // hold time: the drag frames since the last release
  bool isTrail = false;      // a member of the alignment circle
  bool showTrail = false;    // ring previews are shown for the current drag
  float gridClosestNode = 1.5f;
  eng::Vec3 SorptionNode;
  bool sorptioned = false;   // snapped since the last drag step
  eng::ObjectRef childLine;        // on a ghost: the line linking it to its node
  std::array<eng::Vec3, 2> lineV3{};  // the two points last given to a line
  eng::ObjectRef interfereParent;  // on a ghost: its node
  std::vector<eng::ObjectRef> groupUpTrs;  // the ring previews of the current drag
  float vToGroupCenter = 0;
  float GroupCloestNode = 0;  // the smallest ring difference found so far
  eng::Vec3 groupSorptionNode;
  float groupTrailDis = 0;
  bool onGroup = false;

  void OnFirstFrame() override;
  void OnPress(const eng::PointerEvent& event) override;
  void OnDrag(const eng::PointerEvent& event) override;
  void OnRelease(const eng::PointerEvent& event) override;

  // Selection and the circle taps.
  void WhenMouseDown();
  // A drag step of a layered node: the snap state starts again.
  void SetSorptioned();
  void UTchildGroupUp();
  void UTchildMouseUp();
  // Both set the line's two points: this object's position, then `to`.
  void LineToChild(eng::Vec3 to, eng::GameObject* line);
  void ReloadLineToChild(eng::Vec3 to, eng::GameObject* line);
  bool GetNodeIsTrail() const { return isTrail; }
  void SetNodeIsTrail(bool trail) { isTrail = trail; }

 private:
  // Whether the ring search found a ring, kept apart from its difference, so an object lying
  // exactly on a ring (difference 0) stays on it.
  bool ringFound_ = false;
  eng::Vec3 pressedAt_;  // where the object stood when the gesture began

  eng::Routine waitMouseDown();
  bool IsBoardNode() const;
  void ResetClose();
  void GridSorption(eng::Vec3 p);
  void GroupUp();
  void CleanGroupUp();
  void makeSuerGroupClose(eng::Vec3 v);
  void GroupSorption();
  void RedrawLink();
  void HideFingers();
  void FollowPointer(eng::Vec3 pointer);
  // The snaps, link lines and marker of a release; a moved layout withdraws the export.
  void Release();
};

}  // namespace game
