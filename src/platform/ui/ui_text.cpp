/*
 * Turns a text component into a draw command and measures it against its rect. Both AppendDraws
 * and Fit start from Drawn, so the measurement uses the same pixel size, language and rect as the
 * drawing. The language is checked at creation and in SetLanguage; a direct write to the field
 * bypasses both.
 */
#include "platform/ui/ui_text.h"

#include <cmath>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/text/text_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_align_field.h"
#include "platform/ui/ui_frame.h"

RS_REGISTER_COMPONENT(eng::UiText, "UiText") {
  eng::DescribeGraphicFields(t);
  t.Field("text", &eng::UiText::text);
  t.Field("size", &eng::UiText::size);
  t.Field("alignment", &eng::UiText::alignment);
  t.Field("enabled", &eng::UiText::enabled);
  t.Field("language", &eng::UiText::language);
}

namespace eng {
namespace {
constexpr int kDefaultLanguage = 3;
bool IsLanguage(int code) { return code >= 1 && code <= 4; }
}  // namespace

void UiText::OnCreate() {
  // Scene data can hold any number, so a bad code is replaced here, whereas SetLanguage keeps the
  // current one and returns false.
  if (IsLanguage(language)) return;
  LogError("text " + object().name() + ": language " + std::to_string(language) + " is not 1..4; using 3");
  language = kDefaultLanguage;
}

bool UiText::SetLanguage(int code) {
  if (!IsLanguage(code)) {
    LogError("text " + object().name() + ": refused language " + std::to_string(code) + " (not 1..4)");
    return false;
  }
  language = code;
  return true;
}

std::optional<DrawText> UiText::Drawn() const {
  auto frame = FrameOf(object());
  if (!frame) return std::nullopt;
  UiBox box = frame->ScreenRect();
  DrawText draw;
  draw.utf8 = text;
  draw.min = box.min;
  draw.max = box.max;
  // Canvas units become pixels: size 32 at canvas factor 2 and vertical scale -0.5 gives 32. The
  // absolute value keeps a mirrored element's size positive.
  draw.size = size * frame->canvas->ScaleFactor() * std::abs(frame->scale.y);
  draw.color = VisibleColor();
  draw.align = alignment;
  draw.language = language;
  return draw;
}

void UiText::AppendDraws(const Camera&, DrawList& out) const {
  if (!enabled || text.empty()) return;
  std::optional<DrawText> draw = Drawn();
  if (!draw || draw->color.a <= 0) return;
  out.Add(std::move(*draw));
}

// Ignores enabled and colour, so a hidden text can still be measured.
std::optional<TextFit> UiText::Fit() const {
  std::optional<DrawText> draw = Drawn();
  if (!draw) return std::nullopt;
  TextFit fit;
  fit.available = draw->max - draw->min;
  if (text.empty()) {
    fit.fits = true;
    return fit;
  }
  // Wrapped as the backends wrap it: at the rect's width, when the rect is a pixel wide.
  float wrap = fit.available.x >= 1 ? fit.available.x : 0;
  TextSize measured = Texts().Measure(text, draw->size, language, wrap);
  fit.needed = {measured.width, measured.height};
  // A measurement with no lines counts as not fitting; an empty text has already returned above.
  fit.fits = measured.lines > 0 && measured.width <= fit.available.x && measured.height <= fit.available.y;
  return fit;
}

}  // namespace eng
