#pragma once
#include <optional>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/ui/ui_graphic.h"

namespace eng {

// A text measured against the rect it is drawn in, in screen pixels.
struct TextFit {
  Vec2 needed;     // the laid-out text: widest line, all lines
  Vec2 available;  // the rect
  bool fits = false;
};

// A line or block of UTF-8 text laid out in its rect. The language code (1, 2 Chinese,
// 3 English, 4 Japanese) picks the font family. Texts are not raycast targets unless data
// says so, so captions never block presses meant for what lies below them.
class UiText : public UiGraphic {
 public:
  std::string text;
  float size = 32;  // canvas units
  TextAlign alignment = TextAlign::Center;
  bool enabled = true;
  int language = 3;

  UiText() { raycastTarget = false; }

  void OnCreate() override;
  // Refused (logged) outside 1..4.
  bool SetLanguage(int code);

  // The text as both backends lay it out at the current screen size (wrapped at the rect's
  // width) against its rect; nullopt when it is in no UI tree. An empty text always fits.
  std::optional<TextFit> Fit() const;

  bool CatchesPresses() const override { return enabled && raycastTarget; }
  void AppendDraws(const Camera& camera, DrawList& out) const override;

 private:
  // What the backends get for this text, whatever its colour; nullopt outside a UI tree.
  std::optional<DrawText> Drawn() const;
};

}  // namespace eng
