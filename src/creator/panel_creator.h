#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/node_kind.h"
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace eng {
class UiRect;
}

namespace game {

class SceneSeting;

// The level creator's board: a UI panel that exists only while the creator is open. The stage
// being built lies in the world behind it: nodes of three kinds in four variants, at most one
// answer point the test ripple starts from, a ghost for every movable node (where it starts in
// the puzzle) with a line to its node, a selection marker and, when switched on, a snap grid.
// Its buttons edit the board, run a test ripple whose hits become the stage's answer, and turn
// the board into level text and back; its tools sit in eight side panels that slide in and out.
class PanelCreator : public eng::Component {
 public:
  // The board while the creator is open; none once it has closed.
  static PanelCreator* Instance() { return instance_.get(); }

  // --- the board
  eng::ObjectRef thisNode;  // the selected node; never the answer point or a ghost
  eng::ObjectRef thiswave;  // the answer point
  eng::TemplateRef InterfereLine;  // the line from a movable node to its ghost
  bool groupMode = false;      // circle alignment is active
  bool centerAlready = false;  // a circle centre has been taken
  bool canGetCenter = false;   // the next tapped board object becomes the centre
  eng::ObjectRef groupCenter;
  std::vector<eng::ObjectRef> trailNode;  // the circle members, in the order they were added
  bool canGetTrail = false;  // tapped board objects become members
  eng::TemplateRef trainingWheel;  // the grid picture
  eng::ObjectRef tw;
  bool openGrid = false;
  eng::ObjectRef getTrainingWheel;  // the grid picture the grid snap looks for
  std::vector<eng::Vec2> gridNodeV2;
  int yinjie = 1;  // the keyboard's octave step, 0 to 2
  bool canClear = false;  // the next tapped member leaves the circle
  int Degree = 1;
  eng::ObjectRef chosed;  // the selection marker
  // Ripples a reflector absorbed while the board was open; clearing destroys them.
  std::vector<eng::ObjectRef> allFalseLumo;
  bool isRefreshing = false;  // cleared since the last test ripple started
  bool isTouching = false;    // the current touch belongs to the UI
  bool isPlaying = false;     // a test run is under way
  eng::Vec3 nodeStartPosition{0, 0, -1};

  // --- the side panels and their slides
  eng::ObjectRef AllBase, AddNode, NodeInfo, SceneInfo, AlignInfo, GroupBase, AudioInfo, OhterInfo;
  bool baseShow = true, baseMoving = false;
  bool nodeShow = false, nodeMoving = false;
  bool infoIsShow = false, moving = false;
  bool sceneShow = false, sceneMoving = false;
  bool alignShow = false, alignMoving = false;
  bool audioShow = false, audioMoving = false;
  bool otherShow = false, otherMoving = false;

  // --- level text
  std::string SceneName;   // taken from the name input at every export and draft
  std::string PlayerName;  // the nickname, taken at every export and draft
  eng::ObjectRef JsonOutput;  // the output field, with its label "TextOut"
  eng::ObjectRef JsonInput;   // the reload field

  // --- opening, the frame, closing
  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;
  void CloseCreator();
  void AfterCloseCreator();
  void CleanScene();
  void ClickInThePanel();

  // --- editing
  void NodeCreate();
  void ReflectorCreate();
  void MufflerCreate();
  void WavePointCreat();
  void CheckThisNodeInfo();
  void SetChosedPosition(eng::Vec3 position);
  void ChangeToNormal();
  void ChangeToNo1();
  void ChangeToNo2();
  void ChangeToNo3();
  void ChangeToDo(const eng::TemplateRef& source, eng::Vec3 position, bool movable);
  void IsCanMove();
  void DeleteNode();
  void RefreshCreator();
  void OpenTrainingWheel();
  bool GetOpenGrid() const { return openGrid; }
  void yinjieUp();
  void yinjieDown();
  void SetDegree(int degree);
  void SetSceneName(const std::string& name);
  void ResetIsPlaying() { isPlaying = false; }

  // --- circle alignment
  void SetCenter();
  void SetHaveCenter() { centerAlready = true; }
  void AddTrailNode();
  void StartClean();
  void CleanTrailNode();
  void ResetGroup();
  // The point of the circle of radius r around c nearest to p along the line through both.
  static eng::Vec3 qiujiaodian(eng::Vec3 c, eng::Vec3 p, float r);

  // --- the test run
  void NodePointCreate();
  void PlayReset();

  // --- level text: export, draft, reload, degree
  void SaveInfo();
  void saveLocal();
  void ClickShowReload();
  void ClickReloadBtn();
  void SetDegreeToEasy();
  void SetDegreeToMiddle();
  void SetDegreeToCrazy();

  // --- side panels and the caption bar
  void ShowOrHideBase();
  void ShowOrHideNodeBase();
  void ShowOrHideNodeInfo();
  void ShowOrHideSceneInfo();
  void ShowOrHideAlignInfo();
  void ShowOrHideAudioInfo();
  void ShowOrHideOtherInfo();
  void ShowGroupBase();
  void HideAudioInfo();
  void HideNodeBase();
  void HideNodeInfo();
  void HideSceneInfo();
  void HideAlignInfo();
  void HideGroupBase();
  void HideOhter(std::string_view name);
  // Shows one caption, given by its design text, in the player's language.
  void ShowCaptions(std::string_view text);

  // Clears the registry's export permission when a registry exists: every edit of the layout
  // does this, so an export never pairs a layout with hits recorded for another.
  void WithdrawExport();

 private:
  static inline eng::Handle<PanelCreator> instance_;
  bool showingNodeInfo_ = false;  // the movable toggle is being set to show the selection

  void TrackTouchOverUi();
  void CreateUnlimited(NodeKind kind);
  void ChangeVariant(int useLayers);
  void RemoveGhost(eng::GameObject& node);
  void ReplaceRegistry();
  // The board as level text: the export's with the last test run's hits, or the draft's.
  std::string LevelText(const SceneSeting& registry, bool exported);
  void ShowOutput(const std::string& text, std::string_view label);
  std::string LevelNameInput() const;
  void SetDegreeLabel(int degree);
  // A slide of a side panel's anchored x or y; `done` runs when it has ended.
  void Slide(const eng::ObjectRef& panel, bool alongX, float to, double seconds, void (PanelCreator::*done)());
  void EndBaseSlide() { baseMoving = false; }
  void EndNodeSlide() { nodeMoving = false; }
  void EndInfoSlide() { moving = false; }
  void EndSceneSlide() { sceneMoving = false; }
  void EndAlignSlide() { alignMoving = false; }
  void EndAudioSlide() { audioMoving = false; }
  void EndOtherSlide() { otherMoving = false; }
  void NodeBaseHidden() { nodeShow = false; }
  void AudioHidden() { audioShow = false; }
  void CaptionShown();
};

// The board's registry when one exists: the object tagged "SceneSetting" must still be there.
SceneSeting* BoardRegistry(eng::World& world);

}  // namespace game
