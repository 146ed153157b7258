/*
 * Finds the screens the account flows talk to, afresh on each call, and forwards texts to them. A
 * missing manager, object or component means nothing is shown or a null pointer is returned, so
 * callers of the Live functions must check the result.
 */
#include "core/account_notices.h"

#include <exception>

#include "platform/component.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/manager_ui.h"

namespace game::account {

void ShowBottomTip(const std::string& text) {
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* holder = ui ? ui->BotTips.get() : nullptr;
  if (BottomTip* tip = holder ? holder->GetComponent<BottomTip>() : nullptr) tip->ShowBotTips(text);
}

void ShowTipsPopup(const std::string& text) {
  if (ManagerUI* ui = ManagerUI::Instance()) ui->ShowPanelTips(true, text);
}

SignInTitle* LiveTitle() {
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* title = ui ? ui->GetpanelMenu() : nullptr;
  return title && title->activeInHierarchy() ? title->GetComponent<SignInTitle>() : nullptr;
}

SaveChooser* LiveChooser(eng::World& world) {
  // The chooser waits hidden on its screen; it is live while that screen is.
  SaveChooser* chooser = world.FindFirstOf<SaveChooser>(true);
  // The interface gives no access to the object, hence the cast to the component. A null chooser
  // casts to null and leaves at the next check.
  auto* component = dynamic_cast<eng::Component*>(chooser);
  if (!component) return nullptr;
  eng::GameObject* screen = component->object().parent();
  return !screen || screen->activeInHierarchy() ? chooser : nullptr;
}

bool Try(std::string_view what, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    // Only exceptions derived from std::exception end here; others pass through to the caller.
    eng::LogError(std::string(what) + " unavailable: " + e.what());
    return false;
  }
}

}  // namespace game::account
