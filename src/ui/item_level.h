#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/ui/ui_image.h"

namespace game {

// A stage cell of a stage list (tag "ItemLevel"): the stage it shows, its look (never played,
// one star, three stars) and its press, which loads the stage. After a win the game manager
// asks every live cell to open the next stage and to keep the won stage's best stars.
class ItemLevel : public eng::Component {
 public:
  std::string nameLevel;  // the stage name
  bool isHidden = false;  // the stage is a hidden stage; never set back
  bool isClick = false;   // a press is pending
  bool isJsonOfficial = false;  // the stage is a challenge stage
  eng::Handle<eng::UiImage> neverPlay;  // the stage image "Image"
  eng::ObjectRef clearImage;            // the one-star mark "Image/Image2"

  void OnFirstFrame() override;

  // When `name` is this cell's stage: its open flag, unless present.
  void setIsWin(const std::string& name);
  // When `name` is this cell's stage: this win's stars (ManagerGame::WinfinalStar) unless the
  // stored record is as good; a repeated win is marked "isntFirstTime".
  void getSceneStar(const std::string& name);

  // Refreshes the look from the stage's stored stars.
  void ChangeItemCheck();
  void LoadShowSceneStar(int stars);
  void LoadNeverPlayed();

  // The cell's button: the list holds still and fades out, and the stage loads 1.5 s later.
  void OnButtonClick();

 private:
  eng::Routine WaitUI();
  bool MarkedHidden() const;
  void GiveListBack();
};

}  // namespace game
