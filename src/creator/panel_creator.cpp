/*
 * Runs the board's life from opening to closing and tells touches on the UI from touches on the
 * stage. OnCreate publishes the instance, OnFirstFrame adjusts the layout once, and Step then
 * keeps isTouching up to date. Closing has two halves: CloseCreator starts an animation, and
 * AfterCloseCreator runs at its end to clear the stage and leave the creator. The editing methods
 * share isTouching and set it themselves when one of their buttons is pressed. The registration at
 * the end binds fields and methods to the names that data uses.
 */
#include "creator/panel_creator.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "creator/data_names.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {

namespace {

// Anchored x positions that replace the panels' own when the manager reports isIPhoneX.
constexpr float kNotchedPianoX = -54;
constexpr float kNotchedOtherToolsX = 166;

// Accepts a null panel or one without a UiRect and then does nothing, so callers can pass the
// result of a lookup directly.
void SetAnchoredX(eng::GameObject* panel, float x) {
  auto* rect = panel ? panel->GetComponent<eng::UiRect>() : nullptr;
  if (rect) rect->anchoredPosition.x = x;
}

}  // namespace

// The tag is tested before Instance() is asked, so the result can be null and callers have to
// check it, as WithdrawExport does.
SceneSeting* BoardRegistry(eng::World& world) {
  return world.ExistsTag(tags::kSceneSetting) ? SceneSeting::Instance() : nullptr;
}

void PanelCreator::OnCreate() { instance_ = this; }

void PanelCreator::OnFirstFrame() {
  ClearMask(world());
  ManagerGame* manager = ManagerGame::Instance();
  if (manager && manager->isIPhoneX) {
    SetAnchoredX(object().Find(paths::kPianoImage), kNotchedPianoX);
    SetAnchoredX(OhterInfo.get(), kNotchedOtherToolsX);
  }
}

void PanelCreator::Step() { TrackTouchOverUi(); }

// On the phones a touch belongs to the UI while the first finger lies on it. A desktop that
// calls itself a phone has a mouse and no fingers: there the held pointer tells, so selection
// by tap works with the mouse too.
void PanelCreator::TrackTouchOverUi() {
  const eng::PlatformId platform = eng::Platform();
  // On other platforms isTouching is left to the methods that set it directly, such as
  // ClickInThePanel.
  if (platform != eng::PlatformId::Android && platform != eng::PlatformId::IPhone) return;
  eng::UiEventSystem* ui = eng::UiEventSystem::Of(world());
  eng::Input* input = eng::Input::Of(world());
  if (!ui || !input) return;
  if (!input->Touches().empty()) {
    // The first touch alone decides: a second finger on a button does not change the result while
    // the first lies on the stage. With no touch and no pressed pointer, isTouching keeps its last
    // value.
    isTouching = ui->IsTouchOverUi(input->Touches().front().id);
  } else if (input->PointerDown() || input->PointerHeld()) {
    isTouching = ui->IsPointerOverUi();
  }
}

void PanelCreator::ClickInThePanel() { isTouching = true; }

// Only starts the closing state. The board and its stage stay as they are until AfterCloseCreator
// is called, so cleanup belongs there and not here.
void PanelCreator::CloseCreator() {
  if (auto* animator = object().GetComponent<eng::Animator>()) animator->Play(states::kCreatorOut, 0);
}

// The stage is cleared first, while the board and its world are still in place; then the game goes
// back to the level stage and the UI is told that the creator is out.
void PanelCreator::AfterCloseCreator() {
  CleanScene();
  if (ManagerGame* manager = ManagerGame::Instance()) manager->SetGameStage(GameStage::LEVEL);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->OutCreator();
}

void PanelCreator::CleanScene() {
  // The grid picture is destroyed here because RefreshCreator, which also serves as a button
  // during editing, leaves it standing.
  if (tw) world().Destroy(tw.get());
  RefreshCreator();
  if (ManagerGame* manager = ManagerGame::Instance()) manager->EditorMode = false;
}

// The strings are what data refers to, odd spellings such as "OhterInfo" and "WavePointCreat"
// included. A member can be renamed in code, but changing its string cuts the link to the data
// that uses it.
RS_REGISTER_COMPONENT(PanelCreator, "PanelCreator") {
  t.Field("InterfereLine", &PanelCreator::InterfereLine);
  t.Field("trainingWheel", &PanelCreator::trainingWheel);
  t.Field("AllBase", &PanelCreator::AllBase);
  t.Field("AddNode", &PanelCreator::AddNode);
  t.Field("NodeInfo", &PanelCreator::NodeInfo);
  t.Field("SceneInfo", &PanelCreator::SceneInfo);
  t.Field("AlignInfo", &PanelCreator::AlignInfo);
  t.Field("GroupBase", &PanelCreator::GroupBase);
  t.Field("AudioInfo", &PanelCreator::AudioInfo);
  t.Field("OhterInfo", &PanelCreator::OhterInfo);
  t.Field("JsonOutput", &PanelCreator::JsonOutput);
  t.Field("JsonInput", &PanelCreator::JsonInput);
  // Buttons, the movable toggle and the closing animation's end.
  t.Method("NodeCreate", &PanelCreator::NodeCreate);
  t.Method("ReflectorCreate", &PanelCreator::ReflectorCreate);
  t.Method("MufflerCreate", &PanelCreator::MufflerCreate);
  t.Method("WavePointCreat", &PanelCreator::WavePointCreat);
  t.Method("ChangeToNormal", &PanelCreator::ChangeToNormal);
  t.Method("ChangeToNo1", &PanelCreator::ChangeToNo1);
  t.Method("ChangeToNo2", &PanelCreator::ChangeToNo2);
  t.Method("ChangeToNo3", &PanelCreator::ChangeToNo3);
  t.Method("IsCanMove", &PanelCreator::IsCanMove);
  t.Method("DeleteNode", &PanelCreator::DeleteNode);
  t.Method("RefreshCreator", &PanelCreator::RefreshCreator);
  t.Method("OpenTrainingWheel", &PanelCreator::OpenTrainingWheel);
  t.Method("SetCenter", &PanelCreator::SetCenter);
  t.Method("AddTrailNode", &PanelCreator::AddTrailNode);
  t.Method("StartClean", &PanelCreator::StartClean);
  t.Method("yinjieUp", &PanelCreator::yinjieUp);
  t.Method("yinjieDown", &PanelCreator::yinjieDown);
  t.Method("ClickInThePanel", &PanelCreator::ClickInThePanel);
  t.Method("CloseCreator", &PanelCreator::CloseCreator);
  t.Method("AfterCloseCreator", &PanelCreator::AfterCloseCreator);
  t.Method("NodePointCreate", &PanelCreator::NodePointCreate);
  t.Method("SaveInfo", &PanelCreator::SaveInfo);
  t.Method("saveLocal", &PanelCreator::saveLocal);
  t.Method("ClickShowReload", &PanelCreator::ClickShowReload);
  t.Method("ClickReloadBtn", &PanelCreator::ClickReloadBtn);
  t.Method("SetDegreeToEasy", &PanelCreator::SetDegreeToEasy);
  t.Method("SetDegreeToMiddle", &PanelCreator::SetDegreeToMiddle);
  t.Method("SetDegreeToCrazy", &PanelCreator::SetDegreeToCrazy);
  t.Method("ShowOrHideBase", &PanelCreator::ShowOrHideBase);
  t.Method("ShowOrHideNodeBase", &PanelCreator::ShowOrHideNodeBase);
  t.Method("ShowOrHideNodeInfo", &PanelCreator::ShowOrHideNodeInfo);
  t.Method("ShowOrHideSceneInfo", &PanelCreator::ShowOrHideSceneInfo);
  t.Method("ShowOrHideAlignInfo", &PanelCreator::ShowOrHideAlignInfo);
  t.Method("ShowOrHideAudioInfo", &PanelCreator::ShowOrHideAudioInfo);
  t.Method("ShowOrHideOtherInfo", &PanelCreator::ShowOrHideOtherInfo);
  t.Method("ShowGroupBase", &PanelCreator::ShowGroupBase);
  t.Method("HideAudioInfo", &PanelCreator::HideAudioInfo);
}

}  // namespace game
