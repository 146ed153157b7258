#include "platform/ui/ui_text.h"

#include <cmath>

#include "platform/log.h"
#include "platform/object.h"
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

void UiText::AppendDraws(const Camera&, DrawList& out) const {
  if (!enabled || text.empty()) return;
  auto frame = FrameOf(object());
  Color visible = VisibleColor();
  if (!frame || visible.a <= 0) return;
  UiBox box = frame->ScreenRect();
  DrawText draw;
  draw.utf8 = text;
  draw.min = box.min;
  draw.max = box.max;
  draw.size = size * frame->canvas->ScaleFactor() * std::abs(frame->scale.y);
  draw.color = visible;
  draw.align = alignment;
  draw.language = language;
  out.Add(std::move(draw));
}

}  // namespace eng
