/*
 * Keeps the triangles of each distinct circle look, so AddRadial runs once for a look that is
 * drawn frame after frame. Add copies the shape to the circle's centre; EndFrame belongs after a
 * frame's Adds, as it drops shapes not drawn since the previous EndFrame.
 */
#include "platform/sdl/radial_cache.h"

#include <cmath>
#include <functional>

namespace eng {

size_t RadialCache::KeyHash::operator()(const Key& k) const {
  size_t hash = 0;
  for (float part : {k.radius, k.ringWidth, k.softness, k.color.r, k.color.g, k.color.b, k.color.a})
    hash = hash * 1000003u ^ std::hash<float>{}(part);
  return hash;
}

void RadialCache::Add(Mesh& mesh, const DrawCircle& circle) {
  // AddRadial is given the origin, so its own check cannot catch a bad centre.
  if (!std::isfinite(circle.center.x) || !std::isfinite(circle.center.y)) return;
  Key key{circle.radius, circle.ringWidth, circle.softness, circle.color};
  auto found = shapes_.find(key);
  if (found == shapes_.end()) {
    found = shapes_.emplace(key, Shape{}).first;
    AddRadial(found->second.mesh, {0, 0}, circle.radius, circle.radius, circle.ringWidth, circle.softness, circle.color);
  }
  Shape& shape = found->second;
  shape.lastDrawn = frame_;
  // Built round the origin, so moving it adds the centre exactly as building it there would.
  const int base = static_cast<int>(mesh.vertices.size());
  for (SDL_Vertex v : shape.mesh.vertices) {
    v.position.x += circle.center.x;
    v.position.y += circle.center.y;
    mesh.vertices.push_back(v);
  }
  // Shape indices count from 0, so base shifts them past the vertices already in the mesh.
  for (int index : shape.mesh.indices) mesh.indices.push_back(base + index);
}

void RadialCache::EndFrame() {
  std::erase_if(shapes_, [&](const auto& entry) { return entry.second.lastDrawn != frame_; });
  ++frame_;
}

}  // namespace eng
