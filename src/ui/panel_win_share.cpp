// The win panel's share targets: the signed-in platform's targets, the picture with the code on
// it, and the hand-over to the game manager a frame later, once the picture is written.
#include <string>

#include "core/manager_game.h"
#include "platform/anim/animator.h"
#include "platform/log.h"
#include "platform/object.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/panel_win.h"

namespace game {

namespace {

void SetShown(const eng::ObjectRef& picture, bool shown) {
  if (eng::GameObject* object = picture.get()) object->SetActive(shown);
}

}  // namespace

void PanelWin::ClickShare() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  ManagerUI* ui = ManagerUI::Instance();
  eng::LogDebug("状态：" + (ui ? ui->nowType : std::string()) + "关名:" + manager->currentLevelName);
  // Stays empty on any channel but these two, and the check below then ends the click before an
  // animation plays.
  std::string_view state;
  if (manager->loginChannel == Orin::ChannelType::Kesto) state = states::kShareKestoxuan;
  if (manager->loginChannel == Orin::ChannelType::Tallo) state = states::kShareYxxuan;
  eng::GameObject* button = shareBtn.get();
  auto* targets = button ? button->GetComponent<eng::Animator>() : nullptr;
  // A state that is already showing is left alone, so a second click does not restart its
  // animation.
  if (state.empty() || !targets || targets->IsInState(state)) return;
  targets->Play(state, 0, 0);
}

void PanelWin::ClickYxShare() { ShareWithCode(YxQRImg, "Yx"); }

void PanelWin::ClickYxTimelineShare() {
  isClickTimeline = true;
  ShareWithCode(YxQRImg, "Yxtimeline");
}

void PanelWin::ClickKestoShare() { ShareWithCode(KestoQRImg, "Kesto"); }

void PanelWin::ClickVasselShare() { ShareWithCode(KestoQRImg, "Vassel"); }

// The code must be visible before the picture is taken, and WaitShot hides it a frame later.
// Without a manager this returns before showing the code, since no routine would start to hide it
// again.
void PanelWin::ShareWithCode(const eng::ObjectRef& code, std::string type) {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  SetShown(code, true);
  manager->getshowpath.getPNG();
  StartRoutine(WaitShot(std::move(type)));
}

// `type` is taken by value so that the routine owns its copy across the wait. Both codes are
// hidden at the end, even with no manager by then, because the routine is not told which one was
// shown.
eng::Routine PanelWin::WaitShot(std::string type) {
  co_await eng::NextFrame();
  if (ManagerGame* manager = ManagerGame::Instance()) {
    if (type == "Yx" || type == "Yxtimeline") manager->ShareImage(type);
    if (type == "Kesto" || type == "Vassel") manager->ShareMessage(type);
  }
  SetShown(YxQRImg, false);
  SetShown(KestoQRImg, false);
}

}  // namespace game
