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
  friend bool operator==(const DrawCircle&, const DrawCircle&) = default;
};

struct DrawLine {
  std::vector<Vec2> points;
  float width = 1;
  Color color;
  friend bool operator==(const DrawLine&, const DrawLine&) = default;
};

struct DrawRect {
  Vec2 min, max;
  Color color;
  float cornerRadius = 0;
  std::string sprite;  // named procedural picture; empty: flat colour
  friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

enum class TextAlign { Left, Center, Right };

struct DrawText {
  std::string utf8;
  Vec2 min, max;  // layout box
  float size = 24;  // pixel height
  Color color;
  TextAlign align = TextAlign::Center;
  int language = 3;  // chooses the font family: 1, 2 Chinese; 3 English; 4 Japanese
  friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawItem {
  enum class Kind { Circle, Line, Rect, Text } kind = Kind::Circle;
  DrawCircle circle;
  DrawLine line;
  DrawRect rect;
  DrawText text;

  // The kind and what it draws; the other members do not count.
  friend bool operator==(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
      case Kind::Circle: return a.circle == b.circle;
      case Kind::Line: return a.line == b.line;
      case Kind::Rect: return a.rect == b.rect;
      case Kind::Text: return a.text == b.text;
    }
    return false;
  }
};

struct DrawList {
  Color background{0, 0, 0, 1};
  std::vector<DrawItem> items;

  friend bool operator==(const DrawList& a, const DrawList& b) { return a.background == b.background && a.items == b.items; }

  // Built in place: an item holds every kind, and moving a whole one costs more than filling it.
  void Add(DrawCircle c) { Emplace(DrawItem::Kind::Circle).circle = c; }
  void Add(DrawLine l) { Emplace(DrawItem::Kind::Line).line = std::move(l); }
  void Add(DrawRect r) { Emplace(DrawItem::Kind::Rect).rect = std::move(r); }
  void Add(DrawText t) { Emplace(DrawItem::Kind::Text).text = std::move(t); }

 private:
  DrawItem& Emplace(DrawItem::Kind kind) {
    DrawItem& item = items.emplace_back();
    item.kind = kind;
    return item;
  }
};

}  // namespace eng
