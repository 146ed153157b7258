#include "ui/work_text_setting.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "ui/language.h"

namespace game {

void WorkTextSetting::OnFirstFrame() {
  const int code = CurrentLanguage();
  if (IsLanguageCode(code)) setWorkLanguage(code);
}

void WorkTextSetting::setWorkLanguage(int code) {
  auto* label = object().GetComponent<eng::UiText>();
  if (!label || !IsLanguageCode(code)) return;
  // Only the first language has a works text of its own; the others show none.
  label->text = code == 1 ? "asd \n aaa" : "";
}

RS_REGISTER_COMPONENT(WorkTextSetting, "WorkTextSetting") {}

}  // namespace game
