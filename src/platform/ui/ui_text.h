#pragma once
#include <string>

#include "platform/render/draw_list.h"
#include "platform/ui/ui_graphic.h"

namespace eng {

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

  bool CatchesPresses() const override { return enabled && raycastTarget; }
  void AppendDraws(const Camera& camera, DrawList& out) const override;
};

}  // namespace eng
