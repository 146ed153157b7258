#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "ui/language_follower.h"

namespace eng {
class Animator;
class UiImage;
}  // namespace eng

namespace game {

// The panel over a won stage: back, next and retry, each playing its out-state and handing the
// navigation to the UI manager once the win state has played through. Next and retry also carry
// the panel's half of the endless mode's node-count progression.
class PanelWin : public eng::Component, public LanguageFollower {
 public:
  int getSelect = 0;        // the saved list position next read and advanced
  bool canClick = false;    // back, next and retry act only once the win state has played
  eng::ObjectRef shareBtn;  // the share button; only shown to a signed-in player
  eng::Handle<eng::UiImage> timelineBtn;  // the timeline share target's image
  bool isClickTimeline = false;
  // The platforms' code pictures, shown while a share picture is taken so that it carries them.
  eng::ObjectRef YxQRImg, KestoQRImg;

  void OnFirstFrame() override;
  void Step() override;
  // Language 1 shows its own labels; another language picked meanwhile takes the template's.
  void FollowLanguage() override;

  void OnWinBackBtn();
  void OnWinNextBtn();
  void OnWinRetryBtn();
  // True: the timeline target white and clickable; false: grey and not clickable.
  void SetTimelineBtn(bool show);

  // Sharing (panel_win_share.cpp): the share button reveals the targets of the signed-in
  // platform; a target takes the picture and hands it to the game manager a frame later.
  void ClickShare();
  void ClickYxShare();
  void ClickYxTimelineShare();
  void ClickKestoShare();
  void ClickVasselShare();

  // The win states' sound events.
  void PlayClearMusic();
  void PlayPerfectMusic();

 private:
  struct Label {
    std::string path;
    eng::Vec2 anchored;
    std::string text;
    int language = 3;
  };

  eng::Animator* animator() const;
  // Input off for the whole panel, the out-state, the select sound and the UI manager's wait.
  void Leave(std::string_view outState, int code);
  void AdvanceSavedPosition();
  void CreditEndlessWin();
  void UndoEndlessCredit();
  void ShowChineseLabels();
  bool NextIsHidden() const;
  void ShareWithCode(const eng::ObjectRef& code, std::string type);
  eng::Routine WaitShot(std::string type);

  std::vector<Label> authored_;
};

}  // namespace game
