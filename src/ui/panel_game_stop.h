#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/ui/canvas_group.h"
#include "ui/panel_maker.h"

namespace eng {
class GameObject;
class World;
}

namespace game {

// The pause panel. One class serves two templates: the in-stage pause opened by the HUD (tag
// "PanelGameStop") and the pause over the stage lists (tag "PanelStop"). While it is open every
// tween of the game stands still; ten presses in the top-right corner show the credit line.
class PanelGameStop : public eng::Component {
 public:
  eng::Handle<eng::CanvasGroup> canvas;  // the game's UI group, taken at the first frame
  bool isUsed = false;      // a counted corner press has opened the counting window
  bool isBacking = false;   // back has been pressed on this panel; resume is ignored from then on
  std::vector<eng::ObjectRef> nodeWaves;  // the demonstration rings
  int cter = 10;            // the corner presses that show the credit line
  bool stopAllAct = true;   // pause every tween on every frame
  bool hasNA = false;       // demonstration rings existed at the first frame
  eng::TemplateRef panelLanguages;  // the language picker
  eng::TemplateRef panelWork;       // the works panel
  double timer = 0;         // seconds since the counting window opened
  int ct = 0;               // corner presses counted in the window

  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;

  // The buttons.
  void destroyStop();
  void ButtonBack();
  void BackMenu();
  void ChangeLanguages();
  void OpenWorker();
  // The store page of the maker's product Kamrel (the setting "kamrelStoreLink").
  void OpenURL();

  void KeepMoving();
  void LevelScroll();
  void DestroyWaves(const std::vector<eng::GameObject*>& objects);
  void DestroyMoving();

 private:
  PanelMaker panels_{"PanelGameStop"};

  eng::Routine WaitUI();
  void AfterBackMenuFade();
};

// Corner presses count only in world x above 13.8 and y above 6.
bool InCreditCorner(float worldX, float worldY);

// One frame of the credit corner's count, the same on both pauses and the options: a corner
// press opens a 3.5 s window and counts; `needed` presses in it show the credit line; the
// window's end starts the count again.
void CountCreditCornerPresses(eng::World& world, bool& isUsed, double& timer, int& ct, int needed);

}  // namespace game
