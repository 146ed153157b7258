#pragma once
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

// What one frame shows, in screen pixels (origin top-left), back to front. Backends only
// rasterise it: the SDL renderer on the GPU, the headless one in software for screenshots.
struct DrawCircle {
  Vec2 center;
  float radius = 0;
  float ringWidth = 0;  // 0: filled disk; else the band of this width just inside `radius`
  float softness = 0;   // 0: hard edge, 1: fades from the centre out (a glow)
  Color color;
};

struct DrawLine {
  std::vector<Vec2> points;
  float width = 1;
  Color color;
};

struct DrawRect {
  Vec2 min, max;
  Color color;
  float cornerRadius = 0;
  std::string sprite;  // named procedural picture; empty: flat colour
};

enum class TextAlign { Left, Center, Right };

struct DrawText {
  std::string utf8;
  Vec2 min, max;  // layout box
  float size = 24;  // pixel height
  Color color;
  TextAlign align = TextAlign::Center;
  int language = 3;  // chooses the font family: 1, 2 Chinese; 3 English; 4 Japanese
};

struct DrawItem {
  enum class Kind { Circle, Line, Rect, Text } kind;
  DrawCircle circle;
  DrawLine line;
  DrawRect rect;
  DrawText text;
};

struct DrawList {
  Color background{0, 0, 0, 1};
  std::vector<DrawItem> items;

  void Add(DrawCircle c) { items.push_back({DrawItem::Kind::Circle, std::move(c), {}, {}, {}}); }
  void Add(DrawLine l) { items.push_back({DrawItem::Kind::Line, {}, std::move(l), {}, {}}); }
  void Add(DrawRect r) { items.push_back({DrawItem::Kind::Rect, {}, {}, std::move(r), {}}); }
  void Add(DrawText t) { items.push_back({DrawItem::Kind::Text, {}, {}, {}, std::move(t)}); }
};

}  // namespace eng
