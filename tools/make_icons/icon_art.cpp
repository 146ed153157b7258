#include "icon_art.h"

#include "icon_pen.h"

namespace icons {
namespace {

using eng::Color;
using eng::Vec2;

const Color kWhite{1, 1, 1, 1};
constexpr float kStroke = 0.085f;

eng::RgbaImage Play(int side) {
  IconPen pen(side);
  // Nudged right so the triangle's weight sits in the middle.
  pen.Polygon({{0.33f, 0.2f}, {0.82f, 0.5f}, {0.33f, 0.8f}}, kWhite);
  pen.Stroke({{0.33f, 0.2f}, {0.82f, 0.5f}, {0.33f, 0.8f}, {0.33f, 0.2f}}, 0.06f, kWhite);
  return pen.Picture();
}

eng::RgbaImage Pause(int side) {
  IconPen pen(side);
  pen.RoundedBox({0.27f, 0.2f}, {0.42f, 0.8f}, 0.04f, kWhite);
  pen.RoundedBox({0.58f, 0.2f}, {0.73f, 0.8f}, 0.04f, kWhite);
  return pen.Picture();
}

eng::RgbaImage Retry(int side) {
  IconPen pen(side);
  // Three quarters of a circle, its open end carrying an arrowhead that points along it.
  pen.Stroke(Arc({0.5f, 0.52f}, 0.27f, -60, 220), kStroke, kWhite);
  pen.Polygon({{0.56f, 0.12f}, {0.8f, 0.25f}, {0.58f, 0.4f}}, kWhite);
  return pen.Picture();
}

eng::RgbaImage Back(int side) {
  IconPen pen(side);
  pen.Stroke({{0.52f, 0.24f}, {0.26f, 0.5f}, {0.52f, 0.76f}}, kStroke, kWhite);
  pen.Stroke({{0.3f, 0.5f}, {0.76f, 0.5f}}, kStroke, kWhite);
  return pen.Picture();
}

eng::RgbaImage Help(int side) {
  IconPen pen(side);
  // A question mark: a hook, a short stem, a dot.
  std::vector<Vec2> hook = Arc({0.5f, 0.36f}, 0.16f, 190, 420);
  hook.push_back({0.5f, 0.6f});
  pen.Stroke(hook, kStroke, kWhite);
  pen.Disk({0.5f, 0.79f}, 0.055f, kWhite);
  return pen.Picture();
}

eng::RgbaImage Listen(int side) {
  IconPen pen(side);
  // A speaker and two waves of sound.
  pen.Polygon({{0.16f, 0.4f}, {0.28f, 0.4f}, {0.46f, 0.24f}, {0.46f, 0.76f}, {0.28f, 0.6f}, {0.16f, 0.6f}}, kWhite);
  pen.Stroke(Arc({0.46f, 0.5f}, 0.14f, -45, 45, 24), 0.065f, kWhite);
  pen.Stroke(Arc({0.46f, 0.5f}, 0.28f, -48, 48, 32), 0.065f, kWhite);
  return pen.Picture();
}

eng::RgbaImage StarFull(int side) {
  IconPen pen(side);
  std::vector<Vec2> star = StarPoints({0.5f, 0.53f}, 0.42f, 0.19f);
  pen.Polygon(star, kWhite);
  star.push_back(star.front());
  pen.Stroke(star, 0.05f, kWhite);  // softly rounded points
  return pen.Picture();
}

eng::RgbaImage StarEmpty(int side) {
  IconPen pen(side);
  std::vector<Vec2> star = StarPoints({0.5f, 0.53f}, 0.4f, 0.18f);
  star.push_back(star.front());
  pen.Stroke(star, 0.06f, kWhite);
  return pen.Picture();
}

// A language's mark: a rounded banner of its colour with a white sign of its own. The marks
// only tell the four apart; the picker writes each language's name beside its mark.
enum class Sign { OneDot, TwoDots, Lines, Ring };

eng::RgbaImage LanguageMark(int side, Color banner, Sign sign) {
  IconPen pen(side);
  pen.RoundedBox({0.08f, 0.2f}, {0.92f, 0.8f}, 0.1f, banner);
  switch (sign) {
    case Sign::OneDot: pen.Disk({0.5f, 0.5f}, 0.15f, kWhite); break;
    case Sign::TwoDots:
      pen.Disk({0.36f, 0.5f}, 0.1f, kWhite);
      pen.Disk({0.64f, 0.5f}, 0.1f, kWhite);
      break;
    case Sign::Lines:
      for (float y : {0.36f, 0.5f, 0.64f}) pen.Stroke({{0.26f, y}, {0.74f, y}}, 0.06f, kWhite);
      break;
    case Sign::Ring: pen.Ring({0.5f, 0.5f}, 0.17f, 0.06f, kWhite); break;
  }
  return pen.Picture();
}

}  // namespace

std::vector<Icon> DrawIcons(int side) {
  return {
      {"icon_play", Play(side)},
      {"icon_pause", Pause(side)},
      {"icon_retry", Retry(side)},
      {"icon_back", Back(side)},
      {"icon_help", Help(side)},
      {"icon_listen", Listen(side)},
      {"star_full", StarFull(side)},
      {"star_empty", StarEmpty(side)},
      {"lang_zh_hans", LanguageMark(side, {0.16f, 0.52f, 0.56f, 1}, Sign::OneDot)},
      {"lang_zh_hant", LanguageMark(side, {0.3f, 0.34f, 0.62f, 1}, Sign::TwoDots)},
      {"lang_en", LanguageMark(side, {0.72f, 0.56f, 0.3f, 1}, Sign::Lines)},
      {"lang_ja", LanguageMark(side, {0.7f, 0.34f, 0.42f, 1}, Sign::Ring)},
  };
}

}  // namespace icons
