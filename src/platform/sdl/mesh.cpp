#include "platform/sdl/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/render/raster_canvas.h"
#include "platform/render/sprite_kind.h"
#include "platform/render/sprite_recipe.h"
#include "platform/sdl/color_bytes.h"

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPixel = 0.5f;
constexpr int kSoftSteps = 10;  // bands that approximate a soft edge's smooth fall

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
Vec2 Normalized(Vec2 v) {
  float length = std::hypot(v.x, v.y);
  return length > 0 ? v * (1 / length) : Vec2{0, 0};
}

SDL_Vertex Vertex(Vec2 p, Color color, float alphaScale) {
  Color c = color;
  c.a *= std::clamp(alphaScale, 0.0f, 1.0f);
  ColorBytes b = ToBytes(c);
  return SDL_Vertex{{p.x, p.y}, {b.r, b.g, b.b, b.a}, {0, 0}};
}

// A closed contour with one alpha along it. Consecutive contours of a shape have the same
// number of points, so bands between them are quads.
struct Contour {
  std::vector<Vec2> points;
  float alpha = 0;
};

// Quads between consecutive contours, and a fan from `center` (with its own alpha) to the last
// contour when `hubAlpha` is given.
void AddBands(Mesh& mesh, const std::vector<Contour>& contours, Color color, std::optional<float> hubAlpha, Vec2 center) {
  if (contours.empty()) return;
  const size_t n = contours.front().points.size();
  std::vector<int> first(contours.size());
  for (size_t c = 0; c < contours.size(); ++c) {
    first[c] = static_cast<int>(mesh.vertices.size());
    for (Vec2 p : contours[c].points) mesh.vertices.push_back(Vertex(p, color, contours[c].alpha));
  }
  for (size_t c = 0; c + 1 < contours.size(); ++c) {
    if (contours[c].alpha <= 0 && contours[c + 1].alpha <= 0) continue;
    for (size_t i = 0; i < n; ++i) {
      int j = static_cast<int>((i + 1) % n);
      int a = first[c] + static_cast<int>(i), b = first[c] + j;
      int d = first[c + 1] + static_cast<int>(i), e = first[c + 1] + j;
      mesh.indices.insert(mesh.indices.end(), {a, b, e, a, e, d});
    }
  }
  if (hubAlpha && (*hubAlpha > 0 || contours.back().alpha > 0)) {
    int hub = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(Vertex(center, color, *hubAlpha));
    for (size_t i = 0; i < n; ++i) {
      int j = static_cast<int>((i + 1) % n);
      mesh.indices.insert(mesh.indices.end(), {hub, first.back() + static_cast<int>(i), first.back() + j});
    }
  }
}

// Enough segments that no chord strays a tenth of a pixel inside the circle: far below the
// one-pixel edge band, while a large glow needs a few hundred, not one every three pixels.
int SegmentsFor(float radius) {
  constexpr float kSagitta = 0.1f;
  const float step = radius > kSagitta ? 2 * std::acos(1 - kSagitta / radius) : kPi;
  return std::clamp(static_cast<int>(std::ceil(2 * kPi / step)), 16, 360);
}

// Coverage at distance d from the centre, as the software rasteriser computes it.
float RadialCoverage(float d, float radius, float inner, float softness) {
  float coverage = inner > 0 ? std::max(0.0f, EdgeCoverage(d - radius) - EdgeCoverage(d - inner))
                             : EdgeCoverage(d - radius);
  if (softness > 0) coverage *= SmoothStep01((radius - d) / (softness * radius));
  return coverage;
}

// Contour from a rounded rect shrunk by `inset` (negative grows it).
std::vector<Vec2> RoundedOutline(Vec2 min, Vec2 max, float corner, float inset, int arcSegments) {
  Vec2 center = (min + max) * 0.5f;
  Vec2 half = (max - min) * 0.5f;
  float hx = std::max(half.x - inset, 0.0f), hy = std::max(half.y - inset, 0.0f);
  float r = std::clamp(corner - inset, 0.0f, std::min(hx, hy));
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(4 * (arcSegments + 1)));
  const Vec2 cornerCenters[4] = {{center.x + hx - r, center.y + hy - r},
                                 {center.x - hx + r, center.y + hy - r},
                                 {center.x - hx + r, center.y - hy + r},
                                 {center.x + hx - r, center.y - hy + r}};
  for (int q = 0; q < 4; ++q) {
    for (int s = 0; s <= arcSegments; ++s) {
      float angle = (static_cast<float>(q) + static_cast<float>(s) / static_cast<float>(arcSegments)) * kPi * 0.5f;
      points.push_back({cornerCenters[q].x + r * std::cos(angle), cornerCenters[q].y + r * std::sin(angle)});
    }
  }
  return points;
}

void AddCap(Mesh& mesh, Vec2 end, Vec2 outward, float half, float core, Color color, float alpha) {
  // A half disk beyond the end of the line with the body's soft band: a fan from the end point
  // to the core arc, and quads from the core arc out to the transparent rim. Its open side lies
  // on the body's end edge, so it is built as an arc, not a closed contour.
  constexpr int kSteps = 12;
  Vec2 side{-outward.y, outward.x};
  int rim = static_cast<int>(mesh.vertices.size());
  int inner = rim + kSteps + 1;
  for (int ring = 0; ring < 2; ++ring) {
    for (int s = 0; s <= kSteps; ++s) {
      float angle = kPi * static_cast<float>(s) / kSteps;
      Vec2 dir = side * std::cos(angle) + outward * std::sin(angle);
      mesh.vertices.push_back(ring == 0 ? Vertex(end + dir * (half + kHalfPixel), color, 0)
                                        : Vertex(end + dir * core, color, alpha));
    }
  }
  int hub = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(Vertex(end, color, alpha));
  for (int s = 0; s < kSteps; ++s) {
    int a = rim + s, b = rim + s + 1, d = inner + s, e = inner + s + 1;
    mesh.indices.insert(mesh.indices.end(), {a, b, e, a, e, d, hub, d, e});
  }
}

}  // namespace

void AddRadial(Mesh& mesh, Vec2 center, float radiusX, float radiusY, float ringWidth, float softness, Color color) {
  if (!(radiusX > 0) || !(radiusY > 0) || !Finite(center) || !std::isfinite(radiusX) || !std::isfinite(radiusY)) return;
  float radius = std::min(radiusX, radiusY);
  float inner = ringWidth > 0 ? radius - ringWidth : -1.0f;
  softness = std::isfinite(softness) ? std::clamp(softness, 0.0f, 1.0f) : 0.0f;

  std::vector<float> stops{radius + kHalfPixel, radius - kHalfPixel};
  if (inner > 0) stops.insert(stops.end(), {inner + kHalfPixel, inner - kHalfPixel});
  if (softness > 0) {
    float band = softness * radius;
    for (int s = 1; s <= kSoftSteps; ++s) stops.push_back(radius - band * static_cast<float>(s) / kSoftSteps);
  }
  stops.push_back(0);
  for (float& s : stops) s = std::clamp(s, 0.0f, radius + kHalfPixel);
  std::sort(stops.begin(), stops.end(), std::greater<>());
  stops.erase(std::unique(stops.begin(), stops.end(), [](float a, float b) { return a - b < 0.05f; }), stops.end());

  const int n = SegmentsFor(std::max(radiusX, radiusY));
  std::vector<Vec2> directions(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    directions[static_cast<size_t>(i)] = {std::cos(angle) * radiusX / radius, std::sin(angle) * radiusY / radius};
  }
  std::vector<Contour> contours;
  for (float d : stops) {
    if (d <= 0) break;
    Contour c;
    c.alpha = RadialCoverage(d, radius, inner, softness);
    for (Vec2 dir : directions) c.points.push_back(center + dir * d);
    contours.push_back(std::move(c));
  }
  if (contours.empty()) return;
  // The hub takes the centre's own coverage, so a glow is brightest in its middle.
  AddBands(mesh, contours, color, RadialCoverage(0, radius, inner, softness), center);
}

void AddCircle(Mesh& mesh, const DrawCircle& c) { AddRadial(mesh, c.center, c.radius, c.radius, c.ringWidth, c.softness, c.color); }

void AddPolyline(Mesh& mesh, const DrawLine& line) {
  if (!(line.width > 0) || !std::isfinite(line.width)) return;
  std::vector<Vec2> points;
  for (Vec2 p : line.points) {
    if (!Finite(p)) return;
    if (points.empty() || std::hypot(p.x - points.back().x, p.y - points.back().y) > 0.01f) points.push_back(p);
  }
  if (points.size() < 2) return;
  float half = line.width * 0.5f;
  float core = std::max(half - kHalfPixel, 0.0f);
  // Lines thinner than a pixel keep their weight by fading instead of shrinking further.
  float alpha = std::min(1.0f, line.width);
  const size_t n = points.size();
  std::vector<Vec2> normals(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec2{};
    Vec2 out = i + 1 < n ? Normalized(points[i + 1] - points[i]) : Vec2{};
    Vec2 nIn{-in.y, in.x}, nOut{-out.y, out.x};
    if (i == 0) nIn = nOut;
    if (i + 1 == n) nOut = nIn;
    Vec2 miter = Normalized(nIn + nOut);
    float cosHalf = miter.x * nIn.x + miter.y * nIn.y;
    if (cosHalf < 0.3f) {  // nearly doubling back: limit the spike
      miter = nIn;
      cosHalf = 1;
    }
    normals[i] = miter * (1 / cosHalf);
  }
  int base = static_cast<int>(mesh.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = points[i], m = normals[i];
    mesh.vertices.push_back(Vertex(p + m * (half + kHalfPixel), line.color, 0));
    mesh.vertices.push_back(Vertex(p + m * core, line.color, alpha));
    mesh.vertices.push_back(Vertex(p - m * core, line.color, alpha));
    mesh.vertices.push_back(Vertex(p - m * (half + kHalfPixel), line.color, 0));
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    int a = base + static_cast<int>(i) * 4, b = a + 4;
    for (int k = 0; k < 3; ++k) mesh.indices.insert(mesh.indices.end(), {a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
  }
  AddCap(mesh, points.front(), Normalized(points[0] - points[1]), half, core, line.color, alpha);
  AddCap(mesh, points.back(), Normalized(points[n - 1] - points[n - 2]), half, core, line.color, alpha);
}

void AddRoundedRect(Mesh& mesh, Vec2 min, Vec2 max, float cornerRadius, Color color, float rimWidth) {
  if (!Finite(min) || !Finite(max) || !(max.x > min.x) || !(max.y > min.y)) return;
  Vec2 half = (max - min) * 0.5f;
  float corner = std::clamp(std::isfinite(cornerRadius) ? cornerRadius : 0.0f, 0.0f, std::min(half.x, half.y));
  int arc = corner > 0 ? std::clamp(static_cast<int>(std::ceil(corner * kPi * 0.5f / 3)), 2, 24) : 1;
  auto contour = [&](float inset, float alpha) { return Contour{RoundedOutline(min, max, corner, inset, arc), alpha}; };
  std::vector<Contour> contours{contour(-kHalfPixel, 0), contour(kHalfPixel, 1)};
  std::optional<float> hubAlpha = 1.0f;
  if (rimWidth > 0) {
    float rim = std::min(rimWidth, std::min(half.x, half.y));
    contours.push_back(contour(rim - kHalfPixel, 1));
    contours.push_back(contour(rim + kHalfPixel, 0));
    hubAlpha.reset();
  }
  AddBands(mesh, contours, color, hubAlpha, (min + max) * 0.5f);
}

void AddSprite(Mesh& mesh, const DrawRect& rect, SpriteKind kind) {
  for (const SpritePart& part : SpriteRecipe(rect, kind)) {
    if (part.kind == SpritePart::Kind::RoundedRect) {
      AddRoundedRect(mesh, part.min, part.max, part.cornerRadius, part.color, part.rimWidth);
    } else {
      Vec2 size = part.max - part.min;
      AddRadial(mesh, (part.min + part.max) * 0.5f, size.x * 0.5f, size.y * 0.5f, part.ringWidth, part.softness,
                part.color);
    }
  }
}

}  // namespace eng
