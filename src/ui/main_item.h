#pragma once
#include "platform/component.h"
#include "platform/routine.h"

namespace game {

// A mode cell of the main menu: 0 classic, 1 endless, 2 challenge. Its press writes the mode
// key, fades the screen out and, 1.5 s later, opens the list or the endless scene.
class MainItem : public eng::Component {
 public:
  int ClickName = 0;

  void OnFirstFrame() override;
  void ClickBtn();
  void CanClick(bool can);
  void OpenCreator();

 private:
  eng::Routine WaitUI();
};

// A cell of the creator menu's carousel (tag "MoreItem"), 0 to 4; only the fifth ("编辑") acts:
// it opens the level creator 1.5 s after the press.
class MoreItem : public eng::Component {
 public:
  int ClickName = 0;

  void ClickBtn();
  void CanClick(bool can);
  void OpenCreator();

 private:
  eng::Routine WaitUI();
};

}  // namespace game
