/*
 * Decides whether two draw lists would look the same, so that a redraw can be skipped. LooksLike
 * compares the backgrounds and item counts, then the items pairwise by position, so a changed
 * drawing order of unlike items counts as a difference. Each pair goes to the Alike overload for
 * its kind, which demands equal texts and choices but allows small shifts in geometry and colour.
 */
#include "platform/render/frame_likeness.h"

#include <cmath>
#include <cstddef>

namespace eng {
namespace {

constexpr float kShift = 0.25f;        // pixels
constexpr float kLevel = 1.0f / 255;   // one step of an eight-bit channel

// The bound is strict: a shift of exactly a quarter pixel is a change. A NaN compares false, so it
// also leads to a redraw.
bool Near(float a, float b) { return std::fabs(a - b) < kShift; }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < kLevel && std::fabs(a.g - b.g) < kLevel && std::fabs(a.b - b.b) < kLevel &&
         std::fabs(a.a - b.a) < kLevel;
}

// At radius 40, softness 0.5 against 0.51 moves the edge from 20 to 20.4 and differs; at radius 10
// it moves by 0.1 and passes.
bool Alike(const DrawCircle& a, const DrawCircle& b) {
  // Softness is a share of the radius: what counts is how far the soft band's edge moves.
  return Near(a.center, b.center) && Near(a.radius, b.radius) && Near(a.ringWidth, b.ringWidth) &&
         Near(a.softness * a.radius, b.softness * b.radius) && Near(a.color, b.color);
}

bool Alike(const DrawLine& a, const DrawLine& b) {
  // The sizes must match before the loop indexes both lists with one counter.
  if (a.points.size() != b.points.size() || !Near(a.width, b.width) || !Near(a.color, b.color)) return false;
  for (size_t i = 0; i < a.points.size(); ++i)
    if (!Near(a.points[i], b.points[i])) return false;
  return true;
}

bool Alike(const DrawRect& a, const DrawRect& b) {
  return a.sprite == b.sprite && Near(a.min, b.min) && Near(a.max, b.max) && Near(a.cornerRadius, b.cornerRadius) &&
         Near(a.color, b.color);
}

bool Alike(const DrawText& a, const DrawText& b) {
  return a.utf8 == b.utf8 && a.align == b.align && a.language == b.language && Near(a.min, b.min) && Near(a.max, b.max) &&
         Near(a.size, b.size) && Near(a.color, b.color);
}

bool Alike(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case DrawItem::Kind::Circle: return Alike(a.circle, b.circle);
    case DrawItem::Kind::Line: return Alike(a.line, b.line);
    case DrawItem::Kind::Rect: return Alike(a.rect, b.rect);
    case DrawItem::Kind::Text: return Alike(a.text, b.text);
  }
  return false;
}

}  // namespace

bool LooksLike(const DrawList& shown, const DrawList& next) {
  if (!Near(shown.background, next.background) || shown.items.size() != next.items.size()) return false;
  for (size_t i = 0; i < shown.items.size(); ++i)
    if (!Alike(shown.items[i], next.items[i])) return false;
  return true;
}

}  // namespace eng
