#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "ui/panel_maker.h"

namespace eng {
class Animator;
}

namespace game {

// The UI manager: owns the full-screen panels, each made from its template on first show and
// then shown and hidden by activation, and switches them by UI stage. Callers set the game
// stage first and the UI stage after it. It also runs the tips popup, the creator's entry and
// exit, the win sequence, the lose sequence, the navigation after the win panel's buttons and
// the credit line.
class ManagerUI : public eng::Component {
 public:
  enum class UIStage : int {
    BEFORE = 0, MAIN = 1, MAINMENU = 2, CREATORMENU = 3, LEVEL = 4, HARDLEVEL = 5,
    LISTEN = 6, RANDLISTEN = 7, GAMMING = 8, WIN = 9, LOST = 10,
  };
  // What the win panel's buttons ask for once their out-state has played.
  enum class WinNavigation : int { Back = 1, Next = 2, Retry = 3 };

  static ManagerUI* Instance() { return instance_.get(); }

  // Panel templates (data field names in brackets where they differ).
  eng::TemplateRef PanelBeforeTemplate;       // "PanelBefore"
  eng::TemplateRef PanelGamesTemplate;        // "PanelGames"
  eng::TemplateRef PanelMenuTemplate;         // "PanelMenu"
  eng::TemplateRef PanelLevelTemplate;        // "PanelLevel"
  eng::TemplateRef PanelWinTemplate;          // "PanelWin"
  eng::TemplateRef PanelCreatorTemplate;      // "PanelCreator"
  eng::TemplateRef PanelMainMenuTemplate;     // "PanelMainMenu"
  eng::TemplateRef PanelCreatorMenuTemplate;  // "PanelCreatorMenu"
  eng::TemplateRef PanelHardTemplate;         // "PanelHard"
  eng::TemplateRef PanelGamesForIPhoneXTemplate;  // "PanelGamesForIPhoneX"
  eng::TemplateRef PanelLevelForIPhoneXTemplate;  // "PanelLevelForIPhoneX"
  eng::TemplateRef PanelTipsTemplate;         // "PanelTips"

  // Live instances; empty until first shown, and again once destroyed by anyone.
  eng::ObjectRef panelBefore, panelMenu, panelGame, panelLevel, panelCreator, panelMainMenu,
      panelCreatorMenu, panelHard, panelWin, panelTips;

  eng::ObjectRef BotTips;  // carries the bottom toast (scene data)
  std::vector<std::string> tempScenes;  // the list the post-win next searched last
  std::string make;       // the credit line's first piece, set at the first frame
  std::string nowType;    // the mode key of the main-menu cell chosen last
  bool isFirstOpen = true;
  bool nowIsHidden = false;
  bool isFristTimeGameIn = true;  // the next stage is entered fresh: nodes and texts fade in

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // A sign-in answered without signing the player in (the title then opens the offline path).
  bool SignInFailed() const { return signInFailed_; }

  void SetStage(UIStage stage);

  void ShowPanelBefore(bool show);
  void ShowPanelMenu(bool show);
  void showPanelMainMenu(bool show);
  void showPanelCreatorMenu(bool show);
  void showPanelLevel(bool show);
  void ShowPanelHard(bool show);
  void ShowPanelGame(bool show);
  void showPanelWin(bool show);
  void ShowPanelCreator(bool show);
  // True restarts the stage, unless a creator board has just been cleared.
  void showPanelLost(bool show);

  eng::GameObject* GetpanelMenu() const { return panelMenu.get(); }
  eng::GameObject* GetPanelMainMenu() const { return panelMainMenu.get(); }
  eng::GameObject* GetPanelGame() const { return panelGame.get(); }
  eng::GameObject* GetPanelLevel() const { return panelLevel.get(); }
  eng::GameObject* GetPanelWin() const { return panelWin.get(); }

  void ShowPanelTips(bool show, const std::string& text);
  bool IsShowTips() const;
  bool IsShowOtherTips() const { return IsShowTips(); }

  void InCreator();
  void OutCreator();

  void PanelLevelNormal2Hide();
  void PanelLevelHide2Normal();

  // The win sequence: the win panel's state by stars and language, the nodes' openings, the
  // level's first perfect-clear key.
  void WinAnimation();
  void LoadWinAnimation(int stars);
  eng::Routine CheckWinOver(eng::Handle<eng::Animator> animator, std::string state);
  eng::Routine PlayWinNode(std::string state, eng::ObjectRef node, int index);
  void PlayClearMusic();
  void PlayPerfectMusic();

  // The lose sequence: "LoseOut" on the HUD at once, the restart 1 s later.
  void ClearAll();
  eng::Routine LostWait();

  // The win panel's navigation, once its out-state has played through.
  eng::Routine CheckAnimationOver(eng::Handle<eng::Animator> animator, std::string state, WinNavigation code);
  eng::Routine WaitDestroy();

  // The credit line on the options panel; true.
  bool m();

 private:
  static inline eng::Handle<ManagerUI> instance_;
  bool signInFailed_ = false;
  PanelMaker panels_{"ManagerUI"};

  // Activates the live instance, creating it under this object first when it is missing.
  // Returns it and whether it was made now.
  eng::GameObject* Show(const eng::TemplateRef& source, std::string_view slot, eng::ObjectRef& live,
                        bool* created = nullptr);
  static void Hide(const eng::ObjectRef& live);
  static void HideList(const eng::ObjectRef& live);
  static void OpenList(const eng::ObjectRef& live);
  void DestroyLive(eng::ObjectRef& live);
  bool NotchedLayout() const;
  void PlayWinPanelSound(std::string_view child);
  void NavigateBack();
  void NavigateNext();
  void NavigateRetry();
};

}  // namespace game
