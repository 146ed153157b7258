/*
 * Answers where an object stands among the canvases: its outermost canvas, its sorting order and
 * its place in the tree. All three walk up the parents, and nothing is cached.
 */
#include "platform/ui/ui_tree.h"

#include "platform/object.h"
#include "platform/ui/canvas.h"

namespace eng {
namespace {

// Room for this many objects in one canvas tree before sequences of two root canvases mix.
constexpr int kTreeIndexBits = 24;

long long SubtreeSize(const GameObject& o) {
  long long n = 1;
  for (const GameObject* child : o.children()) n += SubtreeSize(*child);
  return n;
}

}  // namespace

const Canvas* RootCanvasOf(const GameObject& object) {
  const Canvas* root = nullptr;
  // The walk goes on past nested canvases, so the outermost one wins.
  for (const GameObject* o = &object; o; o = o->parent())
    if (const auto* canvas = o->GetComponent<Canvas>()) root = canvas;
  return root;
}

int SortingOrderOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const auto* canvas = o->GetComponent<Canvas>();
    if (!canvas) continue;
    // A nested canvas without overrideSorting is passed over in favour of one further up.
    if (canvas->overrideSorting || canvas->IsRoot()) return canvas->sortingOrder;
  }
  return 0;
}

// Numbers objects depth first with the root canvas at 0. If the root's first child has a subtree
// of 3, its second child gets 1 + 3 = 4. The root's serial fills the higher bits, keeping trees
// apart.
long long TreeSequenceOf(const GameObject& object) {
  const Canvas* root = RootCanvasOf(object);
  if (!root) return 0;
  const GameObject* top = &root->object();
  long long index = 0;
  for (const GameObject* o = &object; o != top; o = o->parent()) {
    index += 1;  // the parent comes before its children
    for (const GameObject* sibling : o->parent()->children()) {
      if (sibling == o) break;
      index += SubtreeSize(*sibling);
    }
  }
  return (static_cast<long long>(top->serial()) << kTreeIndexBits) + index;
}

}  // namespace eng
