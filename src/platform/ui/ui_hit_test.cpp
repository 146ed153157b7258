/*
 * Finds the topmost UI element under a screen point. HitTestUi walks each root canvas depth first
 * with a HitWalk, carrying the frame, sorting order and group state down the tree, and keeps the
 * candidate that ranks above the others.
 */
#include "platform/ui/ui_hit_test.h"

#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_frame.h"
#include "platform/ui/ui_graphic.h"
#include "platform/world.h"

namespace eng {
namespace {

struct Candidate {
  int order = 0;
  long long rootSerial = 0;
  long long index = 0;  // pre-order within the root's tree
  UiHit hit;

  bool Above(const Candidate& other) const {
    if (order != other.order) return order > other.order;
    // Roots of equal sorting order are ranked by serial, the higher one on top, because index only
    // compares elements of one walk.
    if (rootSerial != other.rootSerial) return rootSerial > other.rootSerial;
    return index > other.index;
  }
};

class HitWalk {
 public:
  HitWalk(Vec2 screen, const Canvas& root) : screen_(screen), rootSerial_(static_cast<long long>(root.object().serial())) {}

  void Visit(GameObject& o, const UiFrame& frame, int order, GroupState groups) {
    long long index = next_++;
    groups.Apply(o);
    if (!groups.blocksRaycasts) return;
    // Order and groups are passed by value, so this override reaches the canvas's descendants but
    // not its siblings. A nested canvas at order 10 beats later siblings at 0.
    if (const auto* canvas = o.GetComponent<Canvas>(); canvas && canvas->overrideSorting) order = canvas->sortingOrder;
    for (const UiGraphic* graphic : o.GetComponents<UiGraphic>()) {
      if (!graphic->CatchesPresses() || !frame.ScreenRect().Contains(screen_)) continue;
      Candidate c{order, rootSerial_, index, {&o, groups.interactable}};
      if (!best || c.Above(*best)) best = c;
    }
    for (GameObject* child : o.children())
      if (child->activeSelf()) Visit(*child, ChildFrame(frame, *child), order, groups);
  }

  std::optional<Candidate> best;

 private:
  Vec2 screen_;
  long long rootSerial_;
  long long next_ = 0;
};

}  // namespace

UiHit HitTestUi(const World& world, Vec2 screen) {
  std::optional<Candidate> best;
  for (const Canvas* canvas : world.FindAllOf<Canvas>()) {
    if (!canvas->IsRoot()) continue;
    GameObject& root = canvas->object();
    HitWalk walk(screen, *canvas);
    GroupState above;
    // The walk starts at the root, so groups above it are gathered here. Starting from the parent
    // keeps the root's own group from being applied twice, as Visit applies it.
    if (root.parent()) above = GroupStateOf(*root.parent());
    walk.Visit(root, RootFrame(*canvas), canvas->sortingOrder, above);
    if (walk.best && (!best || walk.best->Above(*best))) best = walk.best;
  }
  return best ? best->hit : UiHit{};
}

}  // namespace eng
