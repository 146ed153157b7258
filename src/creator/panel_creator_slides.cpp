/*
 * Moves the creator board's panels on and off the canvas with tweens, nearly all started through
 * Slide. A toggle flips its show flag, raises its moving flag and gives Slide a method to call on
 * arrival; while the moving flag is up, a further press sets isTouching and nothing else. The
 * one-way methods send a panel to a fixed end without consulting those flags. Showing the
 * add-node, node info, scene or align panel sends the other three out through HideOhter, and
 * hiding the base sends out all four and the group panel.
 */
#include "core/manager_game.h"
#include "creator/creator_text.h"
#include "creator/data_names.h"
#include "creator/panel_creator.h"
#include "platform/anim/tweens.h"
#include "platform/object.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace {

// Where each side panel stands shown and hidden, in the canvas's units along its axis.
struct Place {
  float shown, hidden;
};
// The panels moved along x are shown at a negative offset and hidden at a positive one; the audio,
// other and caption panels move along y with the signs reversed.
constexpr Place kBase{-136.4f, 135};
constexpr Place kAddNode{-372, 372};
constexpr Place kNodeInfo{-372, 372};
constexpr Place kSceneInfo{-387, 387};
constexpr Place kAlignInfo{-243, 243};
constexpr Place kGroupBase{-440, 355};
constexpr Place kAudioInfo{164, -164};
constexpr float kAudioShownNotched = 190;
constexpr Place kOtherInfo{297.9f, -297.9f};
constexpr Place kCaptionBar{82, -82};

constexpr double kSlide = 1;
// For hiding AddNode and OhterInfo by their own toggles; HideNodeBase sends AddNode out in kSlide.
constexpr double kSlowSlide = 1.2;
constexpr double kCaptionHold = 2;

}  // namespace

// A panel that is null or has no UiRect starts no tween, and done is not called for it either. A
// null done means that nothing is to follow the arrival.
void PanelCreator::Slide(const eng::ObjectRef& panel, bool alongX, float to, double seconds,
                         void (PanelCreator::*done)()) {
  auto* rect = panel ? panel->GetComponent<eng::UiRect>() : nullptr;
  if (!rect) return;
  eng::TweenOptions options;
  if (done) {
    // The tween may outlive this component, so the callback holds a handle and does nothing once
    // the board is gone.
    eng::Handle<PanelCreator> self(this);
    options.OnComplete([self, done] {
      if (PanelCreator* board = self.get()) (board->*done)();
    });
  }
  if (alongX) {
    eng::tween::AnchoredX(*rect, to, seconds, std::move(options));
  } else {
    eng::tween::AnchoredY(*rect, to, seconds, std::move(options));
  }
}

// --- the toggles: a slide under way by its own toggle is never interrupted

void PanelCreator::ShowOrHideBase() {
  isTouching = true;
  if (baseMoving) return;
  baseShow = !baseShow;
  baseMoving = true;
  Slide(AllBase, true, baseShow ? kBase.shown : kBase.hidden, kSlide, &PanelCreator::EndBaseSlide);
  // Only hiding goes on from here: the base takes the five panels below out with it, while the
  // audio and other panels stay where they are.
  if (baseShow) return;
  HideNodeBase();
  HideGroupBase();
  HideNodeInfo();
  HideAlignInfo();
  HideSceneInfo();
}

void PanelCreator::ShowOrHideNodeBase() {
  isTouching = true;
  if (nodeMoving) return;
  nodeShow = !nodeShow;
  nodeMoving = true;
  // The flag has already been flipped, so it names the target: from hidden, nodeShow is now true
  // and the panel goes to -372 in 1 s; the next accepted press sends it to 372 in 1.2 s.
  Slide(AddNode, true, nodeShow ? kAddNode.shown : kAddNode.hidden, nodeShow ? kSlide : kSlowSlide,
        &PanelCreator::EndNodeSlide);
  if (nodeShow) HideOhter("AddNode");
}

void PanelCreator::ShowOrHideNodeInfo() {
  isTouching = true;
  if (moving) return;
  infoIsShow = !infoIsShow;
  moving = true;
  Slide(NodeInfo, true, infoIsShow ? kNodeInfo.shown : kNodeInfo.hidden, kSlide, &PanelCreator::EndInfoSlide);
  if (infoIsShow) HideOhter("NodeInfo");
}

void PanelCreator::ShowOrHideSceneInfo() {
  isTouching = true;
  if (sceneMoving) return;
  sceneShow = !sceneShow;
  sceneMoving = true;
  Slide(SceneInfo, true, sceneShow ? kSceneInfo.shown : kSceneInfo.hidden, kSlide, &PanelCreator::EndSceneSlide);
  if (sceneShow) HideOhter("SceneBase");
}

void PanelCreator::ShowOrHideAlignInfo() {
  isTouching = true;
  if (alignMoving) return;
  alignShow = !alignShow;
  alignMoving = true;
  Slide(AlignInfo, true, alignShow ? kAlignInfo.shown : kAlignInfo.hidden, kSlide, &PanelCreator::EndAlignSlide);
  if (!alignShow) return;
  HideOhter("AlignBase");
  // HideOhter leaves the group panel alone, so it is sent out here; ShowGroupBase does the
  // reverse, which keeps the two from being shown together.
  HideGroupBase();
}

void PanelCreator::ShowOrHideAudioInfo() {
  isTouching = true;
  if (audioMoving) return;
  audioShow = !audioShow;
  audioMoving = true;
  ManagerGame* manager = ManagerGame::Instance();
  // Only the shown place depends on the device: 190 where isIPhoneX is set, 164 otherwise or
  // without a manager. The hidden place is -164 for both.
  const float shown = manager && manager->isIPhoneX ? kAudioShownNotched : kAudioInfo.shown;
  Slide(AudioInfo, false, audioShow ? shown : kAudioInfo.hidden, kSlide, &PanelCreator::EndAudioSlide);
}

void PanelCreator::ShowOrHideOtherInfo() {
  isTouching = true;
  if (otherMoving) return;
  otherShow = !otherShow;
  otherMoving = true;
  Slide(OhterInfo, false, otherShow ? kOtherInfo.shown : kOtherInfo.hidden, otherShow ? kSlide : kSlowSlide,
        &PanelCreator::EndOtherSlide);
}

// --- the one-way slides: they start whatever the panel's state and touch no moving flag

void PanelCreator::HideNodeBase() { Slide(AddNode, true, kAddNode.hidden, kSlide, &PanelCreator::NodeBaseHidden); }

void PanelCreator::HideNodeInfo() {
  Slide(NodeInfo, true, kNodeInfo.hidden, kSlide, nullptr);
  // Cleared at once, not on arrival: the next accepted toggle press flips it to true and slides to
  // -372. Left true, that press would send the hidden panel to 372 again.
  infoIsShow = false;
}

void PanelCreator::HideSceneInfo() {
  Slide(SceneInfo, true, kSceneInfo.hidden, kSlide, nullptr);
  sceneShow = false;
}

void PanelCreator::HideAlignInfo() {
  Slide(AlignInfo, true, kAlignInfo.hidden, kSlide, nullptr);
  alignShow = false;
}

void PanelCreator::HideGroupBase() { Slide(GroupBase, true, kGroupBase.hidden, kSlide, nullptr); }

void PanelCreator::ShowGroupBase() {
  isTouching = true;
  Slide(GroupBase, true, kGroupBase.shown, kSlide, nullptr);
  HideAlignInfo();
}

void PanelCreator::HideAudioInfo() {
  isTouching = true;
  Slide(AudioInfo, false, kAudioInfo.hidden, kSlide, &PanelCreator::AudioHidden);
}

// The panels that give way to the one being shown.
void PanelCreator::HideOhter(std::string_view name) {
  // The keys are not all member names: "AlignBase" stands for AlignInfo and "SceneBase" for
  // SceneInfo. A key that matches no branch hides nothing, so callers must spell them exactly.
  if (name == "AddNode") {
    HideNodeInfo();
    HideAlignInfo();
    HideSceneInfo();
  } else if (name == "NodeInfo") {
    HideNodeBase();
    HideAlignInfo();
    HideSceneInfo();
  } else if (name == "AlignBase") {
    HideNodeBase();
    HideNodeInfo();
    HideSceneInfo();
  } else if (name == "SceneBase") {
    HideNodeBase();
    HideNodeInfo();
    HideAlignInfo();
  }
}

// --- the caption bar: in along y, and out again 2 s after it has arrived

void PanelCreator::ShowCaptions(std::string_view text) {
  if (eng::GameObject* holder = object().Find(paths::kCaptionsText))
    if (auto* label = holder->GetComponent<eng::UiText>()) ShowCreatorText(*label, text);
  Slide(object().Find(paths::kCaptions), false, kCaptionBar.shown, kSlide, &PanelCreator::CaptionShown);
}

// Runs when the bar arrives, and looks it up again because a done method takes no arguments. A
// caption thus takes 1 s in, 2 s of rest and 1 s out.
void PanelCreator::CaptionShown() {
  auto* bar = object().Find(paths::kCaptions);
  auto* rect = bar ? bar->GetComponent<eng::UiRect>() : nullptr;
  if (rect) eng::tween::AnchoredY(*rect, kCaptionBar.hidden, kSlide, eng::TweenOptions().Delay(kCaptionHold));
}

}  // namespace game
