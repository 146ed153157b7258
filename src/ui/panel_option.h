#pragma once
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/field_io.h"
#include "ui/panel_maker.h"

namespace game {

// Who opened the options panel: the screen it shows again when it closes.
inline constexpr std::string_view kCallerMainMenu = "mainmenu";
inline constexpr std::string_view kCallerLevel = "level";
inline constexpr std::string_view kCallerHard = "hard";
inline constexpr std::string_view kCallerCreatorMenu = "creatormenu";

// The options panel (tag "PanelOption"): a language button that steps through the four
// languages and relabels the screen at once, the how-to-play and credits texts, two store
// links (settings, opened as plain links), a hidden credit line after ten presses in the top
// right corner within 3.5 s, and a back control whose "OptionsOut" shows the caller again.
class PanelOption : public eng::Component {
 public:
  int NowLanguage = 1;
  int cter = 10;
  double timer = 0;
  int ct = 0;
  bool isUsed = false;
  bool isClickBack = false;
  std::string whocalling;
  eng::TemplateRef helpPanel;  // how to play: the help overlay
  eng::TemplateRef workPanel;  // credits: the works panel

  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;

  void SetWhoCalling(std::string_view caller) { whocalling = std::string(caller); }
  void OnButtonChangeLanguages();
  void PlayReturnMusic();
  void OpenKamrelORL();
  void OpenSovaneORL();
  void ClickPlayHelp();
  void ClickCredit();

  // Sets the credits and how-to-play texts of language `code` (1 to 4; others change nothing).
  void ChangeC(int code);

 private:
  void ShowLanguage(int code, bool chosenNow);
  void LevelScroll();
  void CloseWhenOut();
  bool closing_ = false;
  PanelMaker panels_{"PanelOption"};
};

}  // namespace game
