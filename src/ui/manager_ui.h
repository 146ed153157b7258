#pragma once
#include <string>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace game {

// The UI manager: owns the full-screen panels, each made from its template on first show and
// then shown and hidden by activation, and switches them by UI stage. Callers set the game
// stage first and the UI stage after it.
class ManagerUI : public eng::Component {
 public:
  enum class UIStage : int {
    BEFORE = 0, MAIN = 1, MAINMENU = 2, CREATORMENU = 3, LEVEL = 4, HARDLEVEL = 5,
    LISTEN = 6, RANDLISTEN = 7, GAMMING = 8, WIN = 9, LOST = 10,
  };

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

  bool isFirstOpen = true;
  bool nowIsHidden = false;
  bool isFristTimeGameIn = true;  // the next stage is entered fresh: nodes and texts fade in

  void OnCreate() override;
  void OnFirstFrame() override;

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

  eng::GameObject* GetPanelGame() const { return panelGame.get(); }
  eng::GameObject* GetpanelMenu() const { return panelMenu.get(); }
  eng::GameObject* GetPanelWin() const { return panelWin.get(); }

  void ShowPanelTips(bool show, const std::string& text);
  bool IsShowTips() const;
  bool IsShowOtherTips() const { return IsShowTips(); }

  void InCreator();
  void OutCreator();

  // The lose sequence: "LoseOut" on the HUD at once, the restart 1 s later.
  void ClearAll();
  eng::Routine LostWait();

 private:
  static inline eng::Handle<ManagerUI> instance_;

  // Activates the live instance, creating it under this object first when it is missing.
  // Returns it and whether it was made now.
  eng::GameObject* Show(const eng::TemplateRef& source, eng::ObjectRef& live, bool* created = nullptr);
  static void Hide(const eng::ObjectRef& live);
  static void HideList(const eng::ObjectRef& live);
  static void OpenList(const eng::ObjectRef& live);
  void DestroyLive(eng::ObjectRef& live);
  bool NotchedLayout() const;
};

}  // namespace game
