/*
 * Replaces a label's text with one of four fixed notices chosen by language code, keeping the
 * authored text as the fallback.
 */
#include "ui/before_text_setting.h"

#include <array>
#include <string_view>

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "ui/language.h"

namespace game {
namespace {

// The order follows the language codes, which start at 1: code 2 reads entry 1.
constexpr std::array<std::string_view, 4> kNotice = {"建议佩戴耳机以获得最佳游戏体验", "建議佩戴耳機以獲得最佳遊戲體驗",
                                                     "Use headphones for the best experience",
                                                     "ヘッドフォンのご使用をおすすめします"};

}  // namespace

void BeforeTextSetting::OnFirstFrame() {
  auto* label = object().GetComponent<eng::UiText>();
  if (!label) return;
  authored_ = label->text;
  shown_ = true;
  FollowLanguage();
}

void BeforeTextSetting::FollowLanguage() {
  auto* label = object().GetComponent<eng::UiText>();
  // A language change before the first frame is ignored; otherwise OnFirstFrame could save a
  // notice as the authored text.
  if (!shown_ || !label) return;
  const int code = CurrentLanguage();
  label->text = IsLanguageCode(code) ? std::string(kNotice[static_cast<std::size_t>(code - 1)]) : authored_;
}

RS_REGISTER_COMPONENT(BeforeTextSetting, "BeforeTextSetting") {}

}  // namespace game
