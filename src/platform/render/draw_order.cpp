/*
 * Picks a world's active main camera and turns its drawables into a sorted draw list. Each key is
 * read once before the sort, and the drawables then append in that order, so later items cover
 * earlier ones.
 */
#include "platform/render/draw_order.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/render/camera.h"
#include "platform/world.h"

namespace eng {

bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.order != b.order) return a.order < b.order;
  return a.sequence < b.sequence;
}

Camera* MainCameraOf(const World& world) {
  Camera* camera = Camera::Main();
  // The main camera slot is shared by all worlds, so it may hold another world's camera.
  if (!camera || &camera->world() != &world || !camera->object().activeInHierarchy()) return nullptr;
  return camera;
}

void CollectDraws(const World& world, const Camera& camera, DrawList& out) {
  // Kept between calls for its capacity. AppendDraws must not call CollectDraws on the same
  // thread, which would clear this list while it is being walked.
  thread_local std::vector<std::pair<DrawKey, const Drawable*>> sorted;
  sorted.clear();
  for (const Drawable* d : world.FindAllOf<Drawable>()) sorted.emplace_back(d->Key(), d);
  // Stable: drawables of one object keep the order their components were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
  out.background = camera.background;
  out.items.clear();
  for (const auto& entry : sorted) entry.second->AppendDraws(camera, out);
}

DrawList CollectDraws(const World& world, const Camera& camera) {
  DrawList list;
  CollectDraws(world, camera, list);
  return list;
}

}  // namespace eng
