/*
 * Relabels the options screen from a table of per-language layouts and closes it by polling the
 * back animation. OnCreate applies the current language; a press of the language button moves
 * NowLanguage on, rewrites this panel through SetTitle and ShowLanguage, stores the code and then
 * has the rest of the screen follow. PlayReturnMusic only starts the out-state, and CloseWhenOut,
 * run from Step, waits for its end, shows the screen named in whocalling and destroys the panel.
 * The opener therefore has to set whocalling before that moment.
 */
#include "ui/panel_option.h"

#include <array>

#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/language_follower.h"
#include "ui/manager_ui.h"
#include "ui/panel_game_stop.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

// One language's look of the panel.
struct OptionLayout {
  // These three are button captions; credits and howToPlay at the end are the long texts that
  // ChangeC sets.
  std::string_view language, playHelp, credit;
  float languageY;
  eng::Vec2 icon;
  float playHelpY, creditY;
  float creditSize, playHelpSize;
  std::string_view credits, howToPlay;
};

// Rows stand in language code order, code 1 at index 0, so moving a row changes which language a
// code shows. The initialisers are positional: in the English row 43 is creditSize and 50 is
// playHelpSize.
const std::array<OptionLayout, 4> kLayouts = {{
    {"语言 - 简体中文", "玩法说明", "制作人员", -40, {289, -5}, 5, 5, 40, 40,
     "涟漪之歌工作室\n\n作曲与音效  涟漪之歌小组\n美术与界面  涟漪之歌小组\n程序  涟漪之歌小组\n\n感谢每一位聆听的玩家。",
     "第一步：聆听旋律，观察音点的跳动，记住顺序与节奏。\n第二步：点击屏幕产生波纹，波纹经过音点会触发琴声。\n\n琴声与旋律的顺序相同，即可过关；\n琴声与旋律的节奏越接近，评价越高。\n\n希望您能喜欢这个游戏。"},
    {"語言 - 繁體中文", "玩法說明", "製作人員", -40, {289, -5}, 5, 5, 40, 40,
     "漣漪之歌工作室\n\n作曲與音效  漣漪之歌小組\n美術與介面  漣漪之歌小組\n程式  漣漪之歌小組\n\n感謝每一位聆聽的玩家。",
     "第一步：聆聽旋律，觀察音點的跳動，記住順序與節奏。\n第二步：點擊屏幕產生波紋，波紋經過音點會觸發琴聲。\n\n琴聲與旋律的順序相同，即可過關；\n琴聲與旋律的節奏越接近，評價越高。\n\n希望您能喜歡這個遊戲。"},
    {"LANGUAGE - ENGLISH", "HOW TO PLAY", "CREDIT", -50.3f, {420, 5.298939f}, -5.299999f, -5.299999f, 43, 50,
     "Ripplesong Studio\n\nMusic and sound  the Ripplesong team\nArt and interface  the Ripplesong team\nCode  the Ripplesong team\n\nThank you for listening.",
     "Listen to the music, watch the beating nodes.\nRemember the order and the rhythm.\nTap to release a LUMO.\nWhen the LUMO touches nodes, corresponding sounds will be triggered.\n\nStage is complete when the sounds triggered is of the same order.\nTry to  match the rhythm as well for perfect clear.\n\nWe hope you enjoy this game."},
    {" 言語 - 日本語", "遊び方", "クレジット", -40, {289, -5}, 5, 2, 40, 40,
     "リップルソング・スタジオ\n\n音楽・効果音  リップルソング制作チーム\nアート・UI  リップルソング制作チーム\nプログラム  リップルソング制作チーム\n\n聴いてくれたすべての方に感謝を。",
     "メロディを聞いて、ノーツが脈打つ順番とリズムを刻む。\nタップして一輪の波を生み出す。\n波がノーツに触れると、対応した音が鳴る。\n\n音の順番がメロディの順番が同じな場合、ステージクリアになる。\nリズムも近づけることで、高評価を目指してください。\n\nそれでは、お楽しみに。"},
}};

constexpr int kCorner = 10;
constexpr float kChosenLabelSize = 75;
constexpr std::string_view kChineseTitle = "选项";
constexpr std::string_view kOtherTitle = "OPTION";
constexpr std::string_view kKamrelLink = "kamrelStoreLink";
constexpr std::string_view kSovaneLink = "sovaneStoreLink";

eng::UiText* LabelAt(eng::GameObject& root, std::string_view path) {
  eng::GameObject* at = root.Find(path);
  return at ? at->GetComponent<eng::UiText>() : nullptr;
}

void MoveY(eng::GameObject& root, std::string_view path, float y) {
  eng::GameObject* at = root.Find(path);
  if (auto* rect = at ? at->GetComponent<eng::UiRect>() : nullptr) rect->anchoredPosition.y = y;
}

void SetTitle(eng::GameObject& root, std::string_view text, int fontCode, float pivotY) {
  eng::UiText* title = LabelAt(root, paths::kTxtOption);
  if (!title) return;
  title->text = std::string(text);
  SetLanguageFont(*title, fontCode);
  if (auto* rect = title->object().GetComponent<eng::UiRect>()) rect->pivot.y = pivotY;
}

}  // namespace

void PanelOption::OnCreate() {
  const int code = CurrentLanguage();
  // For other languages this method leaves the title as it is; a press of the language button sets
  // it.
  if (code == 1) SetTitle(object(), kChineseTitle, 1, 0.4f);
  if (IsLanguageCode(code)) ShowLanguage(code, false);
  if (eng::UiText* credit = LabelAt(object(), paths::kCreditText)) credit->color.a = 0;
}

void PanelOption::OnFirstFrame() {
  isClickBack = false;
  NowLanguage = CurrentLanguage();
  cter = kCorner;
}

// The code must already be 1 to 4, because the table is indexed without a check: OnCreate tests it
// and OnButtonChangeLanguages wraps it. Captions and positions are set here, and ChangeC at the
// end does the long texts.
void PanelOption::ShowLanguage(int code, bool chosenNow) {
  const OptionLayout& layout = kLayouts[static_cast<std::size_t>(code - 1)];
  const std::array<std::pair<std::string_view, std::string_view>, 3> labels = {
      {{paths::kTxtLanguage, layout.language}, {paths::kTxtPlayHelpButton, layout.playHelp}, {paths::kTxtCerditButton, layout.credit}}};
  for (const auto& [path, text] : labels) {
    if (eng::UiText* label = LabelAt(object(), path)) {
      label->text = std::string(text);
      SetLanguageFont(*label, code);
    }
  }
  // A press sets the language and credits captions to size 75. On opening this step is skipped,
  // and the how-to-play caption is not resized here in either case.
  if (chosenNow) {
    for (std::string_view path : {paths::kTxtLanguage, paths::kTxtCerditButton})
      if (eng::UiText* label = LabelAt(object(), path)) label->size = kChosenLabelSize;
  }
  MoveY(object(), paths::kTxtLanguage, layout.languageY);
  if (eng::GameObject* icon = object().Find(paths::kTxtLanguageIcon))
    if (auto* rect = icon->GetComponent<eng::UiRect>()) rect->anchoredPosition = layout.icon;
  MoveY(object(), paths::kTxtPlayHelpButton, layout.playHelpY);
  MoveY(object(), paths::kTxtCerditButton, layout.creditY);
  ChangeC(code);
}

void PanelOption::ChangeC(int code) {
  if (!IsLanguageCode(code)) return;
  const OptionLayout& layout = kLayouts[static_cast<std::size_t>(code - 1)];
  if (eng::UiText* credits = LabelAt(object(), paths::kCerditText)) {
    credits->size = layout.creditSize;
    SetLanguageFont(*credits, code);
    credits->text = std::string(layout.credits);
  }
  if (eng::UiText* help = LabelAt(object(), paths::kPlayHelpText)) {
    help->size = layout.playHelpSize;
    SetLanguageFont(*help, code);
    help->text = std::string(layout.howToPlay);
  }
}

void PanelOption::OnButtonChangeLanguages() {
  // Steps through 1, 2, 3, 4 and back to 1: from 4, 4 + 1 is above 4 and gives 1.
  const int code = NowLanguage + 1 > 4 ? 1 : NowLanguage + 1;
  NowLanguage = code;
  if (code == 1) {
    SetTitle(object(), kChineseTitle, 1, 0.4f);
  } else {
    // Codes 2 to 4 share the Latin title, so all three use the font of code 3.
    SetTitle(object(), kOtherTitle, 3, 0.5f);
  }
  ShowLanguage(code, true);
  // Stored before the others follow, because FollowLanguageEverywhere is given the world but not
  // the code.
  StoreLanguage(code);
  // The quit tip and every caption on screen follow at once.
  FollowLanguageEverywhere(world());
}

void PanelOption::PlayReturnMusic() {
  if (isClickBack) return;
  // Blocks a second press, which would repeat the sound and restart the out-state from time 0.
  isClickBack = true;
  PlayExitSound();
  // Our button data cannot start an animator state: the back control's out-state starts here.
  if (auto* animator = object().GetComponent<eng::Animator>()) animator->Play(states::kScreenOptionsOut, 0, 0);
}

void PanelOption::OpenKamrelORL() { eng::OpenUrl(eng::GameSettings().GetString(kKamrelLink, "")); }
void PanelOption::OpenSovaneORL() { eng::OpenUrl(eng::GameSettings().GetString(kSovaneLink, "")); }

void PanelOption::LevelScroll() { CountCreditCornerPresses(world(), isUsed, timer, ct, cter); }

// Acts in the first frame where the out-state has played past its end. closing_ keeps the caller's
// screen from being shown twice, and also stops the two aids from opening during the close. A
// whocalling that matches no name shows nothing, and the panel still goes.
void PanelOption::CloseWhenOut() {
  auto* animator = object().GetComponent<eng::Animator>();
  if (closing_ || !animator || animator->CurrentStateName(0) != states::kScreenOptionsOut || animator->NormalizedTime(0) <= 1) return;
  closing_ = true;
  if (ManagerUI* ui = ManagerUI::Instance()) {
    if (whocalling == kCallerMainMenu) ui->showPanelMainMenu(true);
    if (whocalling == kCallerLevel) ui->showPanelLevel(true);
    if (whocalling == kCallerCreatorMenu) ui->showPanelCreatorMenu(true);
    if (whocalling == kCallerHard) ui->ShowPanelHard(true);
  }
  world().Destroy(&object());
}

void PanelOption::Step() {
  LevelScroll();
  CloseWhenOut();
}

// Either aid opens once, over the options, until it closes itself.
void PanelOption::ClickPlayHelp() {
  // The tag lookup finds a help panel that is already open, so repeated presses do not stack
  // copies.
  if (closing_ || world().ExistsTag(tags::kPanelHelp)) return;
  // The parent is the main canvas, not this panel, so the help does not sit inside the options
  // object.
  panels_.Make(world(), helpPanel, "helpPanel", MainCanvas(world()));
}

void PanelOption::ClickCredit() {
  if (closing_ || world().ExistsTag(tags::kPanelWork)) return;
  panels_.Make(world(), workPanel, "workPanel", MainCanvas(world()));
}

// whocalling is not registered, so it comes from code, for example through SetWhoCalling.
RS_REGISTER_COMPONENT(PanelOption, "PanelOption") {
  t.Field("helpPanel", &PanelOption::helpPanel);
  t.Field("workPanel", &PanelOption::workPanel);
  t.Method("ClickPlayHelp", &PanelOption::ClickPlayHelp);
  t.Method("ClickCredit", &PanelOption::ClickCredit);
  t.Method("OnButtonChangeLanguages", &PanelOption::OnButtonChangeLanguages);
  t.Method("PlayReturnMusic", &PanelOption::PlayReturnMusic);
  t.Method("OpenKamrelORL", &PanelOption::OpenKamrelORL);
  t.Method("OpenSovaneORL", &PanelOption::OpenSovaneORL);
}

}  // namespace game
