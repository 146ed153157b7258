#pragma once
#include <SDL_render.h>

#include <vector>

#include "platform/math.h"
#include "platform/render/draw_list.h"

namespace eng {

enum class SpriteKind;  // platform/render/sprite_kind.h

// Triangles for SDL_RenderGeometry. Edges are anti-aliased by a one-pixel band whose alpha
// falls to zero, so shapes look the same as the software rasteriser's box-filtered edges.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  bool empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// A disk, ring or glow, stretched into an ellipse when the radii differ; softness 0 is a hard
// edge, 1 fades from the centre out.
void AddRadial(Mesh& mesh, Vec2 center, float radiusX, float radiusY, float ringWidth, float softness, Color color);
void AddCircle(Mesh& mesh, const DrawCircle& circle);
// Mitred joins and round caps.
void AddPolyline(Mesh& mesh, const DrawLine& line);
// `rimWidth` > 0 draws only a band of that width inside the edge.
void AddRoundedRect(Mesh& mesh, Vec2 min, Vec2 max, float cornerRadius, Color color, float rimWidth = 0);
// The procedural pictures of sprite_kind.h, tinted by the rect's colour.
void AddSprite(Mesh& mesh, const DrawRect& rect, SpriteKind kind);

}  // namespace eng
