#pragma once
#include <SDL_render.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/mesh.h"

namespace eng {

// The triangles of every disk, ring and glow, built once per shape and colour and moved to where
// each is drawn. A glow's soft bands cost trigonometry and coverage sums per vertex; a shape
// that holds from frame to frame costs only the copy. A shape no frame drew is dropped at the end
// of that frame, so a growing ripple's rings never pile up.
class RadialCache {
 public:
  void Add(Mesh& mesh, const DrawCircle& circle);
  // Ends a frame: forgets the shapes it did not draw.
  void EndFrame();
  size_t size() const { return shapes_.size(); }

 private:
  struct Key {
    float radius, ringWidth, softness;
    Color color;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Shape {
    Mesh mesh;  // around the origin
    uint64_t lastDrawn = 0;
  };
  std::unordered_map<Key, Shape, KeyHash> shapes_;
  uint64_t frame_ = 1;
};

}  // namespace eng
