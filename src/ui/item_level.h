#pragma once
#include <string>

#include "platform/component.h"

namespace game {

// A stage cell of a stage list (tag "ItemLevel"): the stage it shows. After a win the game
// manager asks every live cell to open the next stage and to keep the won stage's best stars.
class ItemLevel : public eng::Component {
 public:
  std::string nameLevel;  // the stage name
  bool isHidden = false;  // the stage is a hidden stage; never set back

  void OnFirstFrame() override;

  // When `name` is this cell's stage: its open flag, unless present.
  void setIsWin(const std::string& name);
  // When `name` is this cell's stage: this win's stars (ManagerGame::WinfinalStar) unless the
  // stored record is as good; a repeated win is marked "isntFirstTime".
  void getSceneStar(const std::string& name);
};

}  // namespace game
