#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/ui/ui_image.h"
#include "ui/panel_maker.h"

namespace game {

// The help overlay (tag "PanelHelp"): a dimmed backdrop with three pages of picture cards. Page 1
// and page 3 hold fixed cards; page 2 one card for each node kind the stage holds. Cards rise in
// one after another, the pages slide sideways, and the HUD takes no input while it is open.
class HelpPanel : public eng::Component {
 public:
  eng::TemplateRef NodeSoundHelp, NodeReflectorHelp, NodeMufflerHelp, CanMoveHelp, UseTimeHelp;
  eng::TemplateRef TouchHelp, page1Obj2, page1Obj3;
  eng::TemplateRef page3Obj1, page3Obj2, page3Obj3, page3Obj4;
  eng::ObjectRef _page1, _page2, _page3;
  eng::ObjectRef buttonBack, nextBtn, lastBtn;

  int helpNum = 1;
  bool hasCanMove = false;
  bool hasUseTime = false;
  std::vector<eng::ObjectRef> getHelp;
  std::vector<eng::ObjectRef> allHelp;
  int pageFloat = 1;
  float rectWidth = 0;
  bool showedPage2 = false;
  bool showedPage3 = false;
  bool isMoving = false;

  void OnFirstFrame() override;
  void NextPage();
  void LastPage();
  void ClickClose();

 private:
  struct Card {
    const eng::TemplateRef* source;
    eng::Vec2 at;
  };
  void CountKinds();
  void CreatPage1();
  void CreatHelp();
  void CreatPage3();
  void BuildPage(const eng::ObjectRef& page, const std::vector<Card>& cards, bool pageTwo);
  void instanceToPage(const eng::ObjectRef& page, const Card& card, int num, bool last, bool pageTwo);
  eng::Routine ShowHelp(eng::ObjectRef card, float y, double delay, bool last);
  eng::Routine ArmButtons();
  void ShowButtonBack();
  void ShowButtonLeftRight();
  void Slide(const eng::ObjectRef& out, float outX, const eng::ObjectRef& in, int toPage, bool inBuilt);
  void OnSlidOut(int toPage);
  void OnBackdropGone();
  void RefreshLastButton();
  bool closing_ = false;
  PanelMaker cards_{"HelpPanel"};
};

// The moving-node picture in the movable-node card: its inner disc turns dark, and whenever its
// animator rests in "Standby" it floats again.
class HelpCanmove : public eng::Component {
 public:
  eng::Handle<eng::UiImage> node;

  void OnFirstFrame() override;
  void Step() override;
};

}  // namespace game
