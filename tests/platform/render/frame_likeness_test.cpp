/*
 * Checks when two draw lists count as the same picture. A fixed list with one item of four
 * different kinds is built afresh for both sides of the comparison, one side gets a single change,
 * and the verdict must match the table.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/frame_likeness.h"

namespace eng {
namespace {

// The cases reach items by index, so the order here matters: 0 circle, 1 line, 2 rect, 3 text. A
// new item belongs at the end.
DrawList Shown() {
  DrawList list;
  list.Add(DrawCircle{{100, 100}, 40, 2, 0.5f, {0.5f, 0.5f, 0.5f, 1}});
  list.Add(DrawLine{{{0, 0}, {10, 10}}, 2, {1, 1, 1, 1}});
  DrawRect rect;
  rect.min = {5, 5};
  rect.max = {50, 30};
  rect.sprite = "panel";
  list.Add(rect);
  DrawText text;
  text.utf8 = "Play";
  text.min = {0, 0};
  text.max = {80, 20};
  list.Add(text);
  return list;
}

// What no eight-bit pixel would show apart, next to the smallest changes that do count.
TEST(FrameLikeness, OnlyChangesAQuarterPixelOrAColourLevelWideCount) {
  struct Case {
    const char* name;
    std::function<void(DrawList&)> change;
    bool alike;
  };
  // Softness is a share of the radius, so a change of 0.01 on a radius of 40 moves the soft band
  // by 0.4 px, more than a quarter pixel. Half a colour level is let through, two levels are not.
  const Case cases[] = {
      {"the same", [](DrawList&) {}, true},
      {"moved a fifth of a pixel", [](DrawList& l) { l.items[0].circle.center.x += 0.2f; }, true},
      {"moved a third of a pixel", [](DrawList& l) { l.items[0].circle.center.x += 0.34f; }, false},
      {"grown a third of a pixel", [](DrawList& l) { l.items[0].circle.radius += 0.34f; }, false},
      {"soft band moved", [](DrawList& l) { l.items[0].circle.softness += 0.01f; }, false},
      {"colour below a level", [](DrawList& l) { l.items[0].circle.color.r += 0.5f / 255; }, true},
      {"colour by two levels", [](DrawList& l) { l.items[0].circle.color.a -= 2.0f / 255; }, false},
      {"line point moved", [](DrawList& l) { l.items[1].line.points[1].y += 0.5f; }, false},
      {"line point added", [](DrawList& l) { l.items[1].line.points.push_back({20, 0}); }, false},
      {"another sprite", [](DrawList& l) { l.items[2].rect.sprite = "round"; }, false},
      {"another text", [](DrawList& l) { l.items[3].text.utf8 = "Back"; }, false},
      {"another font", [](DrawList& l) { l.items[3].text.language = 4; }, false},
      {"one item more", [](DrawList& l) { l.Add(DrawCircle{}); }, false},
      {"background", [](DrawList& l) { l.background.g = 0.1f; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList next = Shown();
    // The change lands on a private copy, so no case sees what an earlier one did.
    c.change(next);
    EXPECT_EQ(LooksLike(Shown(), next), c.alike);
  }
}

}  // namespace
}  // namespace eng
