/*
 * Drives the panel shown after a won stage: it sets up labels and buttons once, then turns one
 * press into a navigation. A press updates the saved or endless progress around a call to Leave,
 * which locks the panel, plays the out-state and passes the target to ManagerUI. In endless play
 * randLevel counts wins towards nodeCount, and randIsFristWin tells whether the present win still
 * has its credit: Retry takes the credit back and clears the flag, Next gives it again when the
 * flag is clear, and special stages change no credit.
 */
#include "ui/panel_win.h"

#include <algorithm>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_parts.h"
#include "core/progress_keys.h"
#include "core/scene_seting.h"
#include "endless/rand_mod.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr float kTabletNextX = -320;
constexpr float kTabletReturnX = 320;
constexpr float kChineseLabelY = 80;
constexpr int kButtonsSortingOrder = 9;
constexpr int kMinEndlessNodes = 3;
constexpr int kMaxEndlessNodes = 11;

struct ChineseLabel {
  std::string_view path;
  std::string_view text;
};
constexpr ChineseLabel kChineseLabels[] = {
    {paths::kTxtNext, "继续"}, {paths::kTxtReturn, "返回"}, {paths::kTxtRetry, "重试"}};

eng::UiRect* RectAt(eng::GameObject& panel, std::string_view path) {
  eng::GameObject* at = panel.Find(path);
  return at ? at->GetComponent<eng::UiRect>() : nullptr;
}

eng::UiText* TextAt(eng::GameObject& panel, std::string_view path) {
  eng::GameObject* at = panel.Find(path);
  return at ? at->GetComponentInChildren<eng::UiText>(true) : nullptr;
}

bool IsLast(const std::vector<std::string>& list, const std::string& name) {
  return !list.empty() && list.back() == name;
}

bool EndlessStageIsSpecial() {
  RandMod* generator = RandMod::Instance();
  return generator && generator->GetIsTheSpc();
}


}  // namespace

eng::Animator* PanelWin::animator() const { return object().GetComponent<eng::Animator>(); }

void PanelWin::OnFirstFrame() {
  ManagerGame* manager = ManagerGame::Instance();
  if (manager && manager->isPad) {
    if (eng::UiRect* next = RectAt(object(), paths::kTxtNext)) next->anchoredPosition.x = kTabletNextX;
    if (eng::UiRect* back = RectAt(object(), paths::kTxtReturn)) back->anchoredPosition.x = kTabletReturnX;
  }
  // Recorded before the Chinese labels overwrite them, since FollowLanguage needs the template's
  // own text and height to return to. A label lacking its rect or text is left out.
  for (const ChineseLabel& label : kChineseLabels) {
    eng::UiRect* rect = RectAt(object(), label.path);
    eng::UiText* text = TextAt(object(), label.path);
    if (rect && text) authored_.push_back({std::string(label.path), rect->anchoredPosition, text->text, text->language});
  }
  if (CurrentLanguage() == 1) ShowChineseLabels();
  if (eng::GameObject* next = object().Find(paths::kTxtNext); next && NextIsHidden()) next->SetActive(false);
  if (eng::GameObject* share = shareBtn.get(); share && !(manager && manager->isOnline)) share->SetActive(false);
}

void PanelWin::ShowChineseLabels() {
  for (const ChineseLabel& label : kChineseLabels) {
    eng::UiRect* rect = RectAt(object(), label.path);
    eng::UiText* text = TextAt(object(), label.path);
    if (!rect || !text) continue;
    rect->anchoredPosition.y = kChineseLabelY;
    SetLanguageFont(*text, 1);
    text->text = std::string(label.text);
  }
}

void PanelWin::FollowLanguage() {
  // Back to the template's labels; their own caption components translate them afterwards.
  for (const Label& label : authored_) {
    eng::UiRect* rect = RectAt(object(), label.path);
    eng::UiText* text = TextAt(object(), label.path);
    if (!rect || !text) continue;
    // Only the height is put back, so the tablet's x positions from OnFirstFrame stay.
    rect->anchoredPosition.y = label.anchored.y;
    text->text = label.text;
    text->language = label.language;
  }
  if (CurrentLanguage() == 1) ShowChineseLabels();
}

// Next is hidden where nothing follows: on the last stage of the normal, hidden or hard list, on
// the last hidden stage opened so far, on an editor stage, and without a manager.
bool PanelWin::NextIsHidden() const {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return true;
  const std::string& level = manager->currentLevelName;
  const auto& hidden = manager->allHiddenScenes;
  if (IsLast(manager->scenes, level) || IsLast(hidden, level)) return true;
  // The last hidden stage the player may open; a stored count beyond the list means its end.
  eng::Preferences& prefs = eng::Prefs();
  if (prefs.HasKey(progress::kAllowOpenHide) && !hidden.empty()) {
    const int allowed = prefs.GetInt(progress::kAllowOpenHide);
    // The stored value is a count, one above the index. With three hidden stages, 2 points at
    // index 1, and 5 is cut to 3 and points at index 2. Zero is ruled out first, because 0 - 1
    // wraps in the unsigned type.
    if (allowed > 0 && hidden[std::min<std::size_t>(static_cast<std::size_t>(allowed), hidden.size()) - 1] == level)
      return true;
  }
  return level == scenes::kEditorToScenes || IsLast(manager->hardScene, level);
}

// Waits for either victory animation to pass its end, then gives the buttons their own sorting
// order. This repeats each frame while that state lasts and stops once Leave plays another one.
void PanelWin::Step() {
  const eng::Animator* win = animator();
  if (!win || win->NormalizedTime(0) <= 1) return;
  const std::string& state = win->CurrentStateName(0);
  if (state != states::kUiVictoryClearIn && state != states::kUiVictoryPerfectIn) return;
  if (eng::GameObject* buttons = object().Find(paths::kWinButtons))
    if (auto* canvas = buttons->GetComponent<eng::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingOrder = kButtonsSortingOrder;
    }
}

// Clearing canClick makes the other two buttons dead as well, so one press gives one navigation.
// The follow-up routine is started on ManagerUI, not on this panel, and receives the out-state's
// name and the target.
void PanelWin::Leave(std::string_view outState, int code) {
  canClick = false;
  PlayFromStart(animator(), outState);
  SetGroupInput(&object(), false);
  PlaySelectSound();
  if (ManagerUI* ui = ManagerUI::Instance())
    ui->StartRoutine(ui->CheckAnimationOver(animator(), std::string(outState), static_cast<ManagerUI::WinNavigation>(code)));
}

void PanelWin::OnWinBackBtn() {
  if (!canClick) return;
  Leave(states::kReturnOut, static_cast<int>(ManagerUI::WinNavigation::Back));
  if (ManagerGame* manager = ManagerGame::Instance()) manager->randIsFristWin = true;
}

void PanelWin::OnWinNextBtn() {
  if (!canClick) return;
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  if (manager->currentLevelName != scenes::kRand) AdvanceSavedPosition();
  Leave(states::kNextOut, static_cast<int>(ManagerUI::WinNavigation::Next));
  if (!manager->randIsFristWin && !EndlessStageIsSpecial()) CreditEndlessWin();
  manager->randIsFristWin = true;
}

// Moves the stored index of the list being played to the following stage and stops at the end:
// with 10 stages 8 becomes 9, and 9 stays. The caller must have checked that the manager exists.
void PanelWin::AdvanceSavedPosition() {
  ManagerGame& manager = *ManagerGame::Instance();
  const bool challenge = StageSceneName() == scenes::kOfficialScene;
  const bool hidden = !challenge && ChoseHiddenStage();
  const std::string_view key = challenge ? kHardSelected : (hidden ? kHidePlayerSelected : kPlayerSelected);
  const std::vector<std::string>& list = challenge ? manager.hardScene : (hidden ? manager.allHiddenScenes : manager.scenes);
  eng::Preferences& prefs = eng::Prefs();
  getSelect = prefs.GetInt(key);
  // The signed cast keeps an empty list at -1; unsigned, size - 1 would wrap and let the index
  // grow.
  if (getSelect < static_cast<long long>(list.size()) - 1) {
    getSelect += 1;
    prefs.SetInt(key, getSelect);
  }
}

// A step with n nodes takes n wins. At nodeCount 4 and randLevel 3, a win makes 4 equal to 4, so
// nodeCount becomes 5 and randLevel 0. At 11 nodes nodeCount stays and randLevel is not reset.
// RandNum is written only when the two counts meet.
void PanelWin::CreditEndlessWin() {
  ManagerGame& manager = *ManagerGame::Instance();
  manager.randLevel += 1;
  if (manager.randLevel != manager.nodeCount) return;
  if (manager.nodeCount > kMaxEndlessNodes - 1) {
    manager.nodeCount = kMaxEndlessNodes;
  } else {
    manager.nodeCount += 1;
    manager.randLevel = 0;
  }
  eng::Prefs().SetInt("RandNum", manager.nodeCount);
}

void PanelWin::OnWinRetryBtn() {
  if (!canClick) return;
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  const bool endless = StageSceneName() == scenes::kRand;
  if (endless)
    if (PanelGame* hud = PanelGame::Instance()) hud->randRetry = true;
  Leave(states::kRetryOut, static_cast<int>(ManagerUI::WinNavigation::Retry));
  if (!endless) return;
  // A second retry of the same stage finds the flag false, so the credit is taken back once.
  if (manager->randIsFristWin && !EndlessStageIsSpecial()) UndoEndlessCredit();
  manager->randIsFristWin = false;
}

// The reverse of CreditEndlessWin: 5 nodes with 0 wins goes back to 4 nodes with 3 wins. At 3
// nodes and 0 wins there is nothing left to take, and both values stay.
void PanelWin::UndoEndlessCredit() {
  ManagerGame& manager = *ManagerGame::Instance();
  if (manager.randLevel > 0) {
    manager.randLevel -= 1;
  } else if (manager.nodeCount != kMinEndlessNodes) {
    manager.nodeCount -= 1;
    manager.randLevel = manager.nodeCount - 1;
  }
}

// The half-grey tint and the blocked input change together, so the button's look matches what it
// does.
void PanelWin::SetTimelineBtn(bool show) {
  eng::UiImage* image = timelineBtn.get();
  if (!image) return;
  image->color = show ? eng::Color{1, 1, 1, 1} : eng::Color{0.5f, 0.5f, 0.5f, 1};
  if (auto* button = image->object().GetComponent<eng::UiButton>()) button->interactable = show;
}

void PanelWin::PlayClearMusic() {
  if (ManagerUI* ui = ManagerUI::Instance()) ui->PlayClearMusic();
}

void PanelWin::PlayPerfectMusic() {
  if (ManagerUI* ui = ManagerUI::Instance()) ui->PlayPerfectMusic();
}

RS_REGISTER_COMPONENT(PanelWin, "PanelWin") {
  t.Field("shareBtn", &PanelWin::shareBtn);
  t.Field("timelineBtn", &PanelWin::timelineBtn);
  t.Field("YxQRImg", &PanelWin::YxQRImg);
  t.Field("KestoQRImg", &PanelWin::KestoQRImg);
  t.Method("OnWinBackBtn", &PanelWin::OnWinBackBtn);
  t.Method("OnWinNextBtn", &PanelWin::OnWinNextBtn);
  t.Method("OnWinRetryBtn", &PanelWin::OnWinRetryBtn);
  t.Method("PlayClearMusic", &PanelWin::PlayClearMusic);
  t.Method("PlayPerfectMusic", &PanelWin::PlayPerfectMusic);
  t.Method("ClickShare", &PanelWin::ClickShare);
  t.Method("ClickYxShare", &PanelWin::ClickYxShare);
  t.Method("ClickYxTimelineShare", &PanelWin::ClickYxTimelineShare);
  t.Method("ClickKestoShare", &PanelWin::ClickKestoShare);
  t.Method("ClickVasselShare", &PanelWin::ClickVasselShare);
}

}  // namespace game
