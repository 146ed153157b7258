/*
 * Decides whether an attempt on a stage was won and carries out the outcome. Judge collects the
 * hit records of the stage's nodes, lets JudgeAttempt compare them with what the registry expects,
 * and starts a win or a lose routine. Each routine waits a moment, checks that the stage still
 * exists, then sets the stage to END and switches the UI. The verdict is shared through gameIsWin
 * and nodeRightCount, so the check has to run before the routines or the star count use them.
 */
#include "core/manager_game.h"
#include "core/data_names.h"
#include "core/new_touch.h"
#include "core/node_audio.h"
#include "core/node_parts.h"
#include "core/scene_seting.h"
#include "core/verdict.h"
#include "endless/endless_events.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/targets.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "platform/ui/ui_text.h"
#include "ui/level_text.h"
#include "ui/panel_game.h"
#include "ui/panel_win.h"

namespace game {

namespace {

// Empty references and nodes without a record are skipped. The pointers are borrowed from the node
// components, so the list should be used at once and not kept across a wait, during which nodes
// may be destroyed.
std::vector<const HitRecord*> RecordsOf(const SceneSeting& registry) {
  std::vector<const HitRecord*> records;
  for (const eng::ObjectRef& node : registry.allNode) {
    if (!node) continue;
    if (auto* record = node->GetComponent<NewTouch>()) records.push_back(record);
  }
  return records;
}

void PlayTaggedSound(eng::World& world, std::string_view tag) {
  if (eng::GameObject* source = world.FindWithTag(tag)) PlaySound(*source);
}

// A tutorial finger still fully shown.
bool FingerShown(eng::GameObject& arrow) {
  eng::GameObject* finger = arrow.Find(paths::kFinger);
  eng::ColorTarget* sprite = finger ? MaterialOf(*finger) : nullptr;
  return sprite && sprite->GetColor().a == 1;
}

}  // namespace

// Without a registry the attempt is only logged, and no flag or routine is touched.
void ManagerGame::Judge() {
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return eng::LogError("an attempt was judged on a stage without a registry");
  if (PanelGame* hud = PanelGame::Instance()) hud->isReseting = true;
  judging = true;
  registry->ResetAttempt();
  registry->editorCanSave = true;
  judgeIsOn = true;
  JudgeCheckNodeTime();
  // JudgeCheckNodeTime has just set gameIsWin, so the branch sees this attempt's result. The
  // endless win event is applied here and does not wait for WaitSetWin's delay.
  if (gameIsWin) {
    StartRoutine(WaitSetWin());
    ApplyEndlessEvent(EndlessEvent::Win);
  } else {
    StartRoutine(WaitSetLose());
  }
}

// The counters are reset before the registry is looked up, but gameIsWin is written only when
// there is one. Judge makes sure of that before it calls this.
void ManagerGame::JudgeCheckNodeTime() {
  nodeRightCount = 0;
  sceneNodeNumRight = true;
  GetNodeTriggerTime();
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return;
  const Verdict verdict = JudgeAttempt(RecordsOf(*registry), registry->nodePlayCount, registry->SceneDegree);
  nodeRightCount = verdict.rightCount;
  sceneNodeNumRight = verdict.orderRight;
  if (verdict.countsMatched) eng::LogDebug(VerdictLogLine(verdict, registry->nodePlayCount));
  gameIsWin = verdict.won;
}

// Adds up the recorded hits of the stage's nodes, starting from zero on each call: two records
// with 2 and 3 hits give 5.
void ManagerGame::GetNodeTriggerTime() {
  finalNodeGetTriggerCount = 0;
  if (SceneSeting* registry = SceneSeting::Instance())
    for (const HitRecord* record : RecordsOf(*registry))
      finalNodeGetTriggerCount += static_cast<int>(record->getTriggerTime.size());
}

// Relies on nodeRightCount from the last check, so it has to follow JudgeCheckNodeTime. Without a
// registry the result is no stars.
void ManagerGame::WinStar() {
  SceneSeting* registry = SceneSeting::Instance();
  WinfinalStar = registry ? StarsFor(nodeRightCount, registry->nodePlayCount) : 0;
}

eng::Routine ManagerGame::WaitSetWin() {
  if (ManagerUI* ui = ManagerUI::Instance()) ui->isFristTimeGameIn = true;
  // The stars must be worked out first, because the sound depends on them: three stars play the
  // perfect sound, fewer play the clear sound.
  WinStar();
  PlayTaggedSound(world(), WinfinalStar == 3 ? tags::kPerfectMuc : tags::kClearMuc);
  co_await eng::Wait(1);
  // The stage may have been left meanwhile.
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) co_return;
  // Only fingers at full opacity are told to hide; one whose fade has already begun is left alone.
  if (world().ExistsTag(tags::kArrow)) {
    for (eng::GameObject* arrow : world().FindAllWithTag(tags::kArrow))
      if (FingerShown(*arrow)) eng::World::SendMessage(*arrow, "HideCanMove");
  }
  outCameraNotWin = false;
  GamePlayWin();
  // Creator and endless stages save no stage progress.
  if (currentLevelName != scenes::kEditorToScenes && currentLevelName != scenes::kRand) setSceneIsWin(currentLevelName);
  registry->canShareTimeline = true;
  // The panel is looked up after GamePlayWin has put the UI in its WIN stage. The UI, the panel
  // object and its component may each be absent, and then only the registry's share flag is set.
  if (ManagerUI* ui = ManagerUI::Instance())
    if (auto* panel = ui->panelWin ? ui->panelWin->GetComponent<PanelWin>() : nullptr) {
      panel->SetTimelineBtn(true);
      panel->isClickTimeline = false;
    }
}

void ManagerGame::GamePlayWin() {
  isJudge = true;
  isFirstLost = false;
  stage = GameStage::END;
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::WIN);
  if (world().ExistsTag(tags::kNormalWinText)) IsNormalWin();
}

eng::Routine ManagerGame::WaitSetLose() {
  co_await eng::Wait(0.8);
  // The registry is fetched only as a sign that the stage still stands. If the player left during
  // the 0.8 seconds, no failure is counted and the UI stays as it is.
  if (!SceneSeting::Instance()) co_return;
  GamePlayLose();
}

void ManagerGame::GamePlayLose() {
  isFirstLost = true;
  stage = GameStage::END;
  // Raised before FailText, so the hints get 1 on the first failure, 2 on the second and so on.
  failCount += 1;
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::LOST);
  if (world().ExistsTag(tags::kFailText)) FailText(failCount);
}

void ManagerGame::FailText(int count) {
  for (eng::GameObject* text : world().FindAllWithTag(tags::kFailText))
    if (auto* hint = text->GetComponent<IsFailText>()) hint->TextShow(count);
}

void ManagerGame::IsNormalWin() { world().SendMessageToTag(tags::kNormalWinText, "TextShow"); }

// A query with a side effect: it is true only when an attempt has ended without a win, and in that
// case it also raises failIsCount. Otherwise the flag is left unchanged.
bool ManagerGame::IsFailCount() {
  if (stage != GameStage::END || gameIsWin) return false;
  failIsCount = true;
  return true;
}

bool ManagerGame::getFailIsCount() {
  failIsCount = false;
  return false;
}

}  // namespace game
