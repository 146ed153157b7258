#include "creator/panel_creator.h"

#include "creator/data_names.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_text.h"

namespace game {

void PanelCreator::OnCreate() { instance_ = this; }

void PanelCreator::SetDegree(int degree) {
  Degree = degree;
  const char* labels[] = {"正常", "中等", "疯狂"};
  if (degree < 1 || degree > 3) return;
  eng::GameObject* label = object().Find(paths::kDegreeLabel);
  if (!label) return;
  if (auto* text = label->GetComponentInChildren<eng::UiText>(true)) text->text = labels[degree - 1];
}

void PanelCreator::SetSceneName(const std::string& name) {
  eng::GameObject* input = object().Find(paths::kSceneNameInput);
  if (!input) return;
  if (auto* field = input->GetComponent<eng::UiInputField>()) field->SetText(name);
}

RS_REGISTER_COMPONENT(PanelCreator, "PanelCreator") { t.Field("InterfereLine", &PanelCreator::InterfereLine); }

}  // namespace game
