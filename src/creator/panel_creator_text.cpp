/*
 * Turns the board into level text and pasted level text back into board nodes. SaveInfo and
 * saveLocal both go through LevelText and ShowOutput, but the export demands a level name, a test
 * run that allows saving and an answer point, while the draft needs only a non-empty node list.
 * ClickReloadBtn goes the other way, through the paste check, the loader and the node builder.
 */
#include "core/level_profile.h"
#include "core/level_writer.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "creator/creator_text.h"
#include "creator/data_names.h"
#include "creator/panel_creator.h"
#include "creator/pasted_text.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_area.h"
#include "platform/world.h"

namespace game {

namespace {

// Asks the player to enter a level name in the level properties; the next caption asks for a test
// with the play button.
constexpr std::string_view kNoLevelName = "请在关卡属性输入关卡名字";
constexpr std::string_view kNoTestRun = "请按播放按钮进行测试";
constexpr std::string_view kExported = "输出关卡：";
constexpr std::string_view kDrafted = "本地保存：";

eng::UiTextArea* TextAreaOf(eng::GameObject* holder) {
  return holder ? holder->GetComponent<eng::UiTextArea>() : nullptr;
}

}  // namespace

// Both writers walk the registry's node list; the export adds the last test run's hits.
std::string PanelCreator::LevelText(const SceneSeting& registry, bool exported) {
  const WriterProfile profile = exported ? WriterProfile::Export : WriterProfile::Draft;
  std::vector<LightOut> lights;
  // Empty references are skipped, and so is a node for which LightOfNode yields nothing, so the
  // text may hold fewer lights than the list has entries.
  for (const eng::ObjectRef& node : registry.editorAllNode)
    if (node)
      if (auto light = LightOfNode(*node, profile)) lights.push_back(std::move(*light));
  // SceneName and PlayerName are members, so writing a text also refreshes them on the board.
  SceneName = LevelNameInput();
  ManagerGame* manager = ManagerGame::Instance();
  PlayerName = manager ? manager->GetNickName() : std::string();
  AnswerOut answer;
  answer.degree = Degree;
  answer.creator = AnswerOut::CreatorPart{SceneName, PlayerName, false};
  // Without an answer point, which only a draft allows, hasLumo stays false and x and y keep their
  // initial values.
  if (eng::GameObject* point = thiswave.get()) {
    answer.x = point->position().x;
    answer.y = point->position().y;
    answer.creator->hasLumo = true;
  }
  const std::string text = WriteLevelText(lights, answer);
  eng::LogDebug(text);
  return text;
}

void PanelCreator::ShowOutput(const std::string& text, std::string_view label) {
  eng::GameObject* output = JsonOutput.get();
  if (!output) return;
  output->SetActive(true);
  if (eng::GameObject* caption = output->Find(paths::kTextOut))
    if (auto* labelText = caption->GetComponent<eng::UiText>()) ShowCreatorText(*labelText, label);
  if (eng::UiTextArea* field = TextAreaOf(output)) field->SetText(text);
}

void PanelCreator::SaveInfo() {
  isTouching = true;
  if (LevelNameInput().empty()) return ShowCaptions(kNoLevelName);
  // The registry is taken as it stands, because the export needs what the last test run left in
  // it; saveLocal replaces it first.
  SceneSeting* registry = BoardRegistry(world());
  if (!registry || !registry->editorCanSave || !thiswave) return ShowCaptions(kNoTestRun);
  ShowOutput(LevelText(*registry, true), kExported);
}

void PanelCreator::saveLocal() {
  isTouching = true;
  ReplaceRegistry();
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry || registry->editorAllNode.empty()) return;
  ShowOutput(LevelText(*registry, false), kDrafted);
}

void PanelCreator::ClickShowReload() {
  isTouching = true;
  if (JsonInput) JsonInput->SetActive(true);
}

// A pasted text is checked whole before anything is built, so a bad one leaves the board as it
// was; the caption says why and the log says where.
void PanelCreator::ClickReloadBtn() {
  isTouching = true;
  eng::UiTextArea* field = TextAreaOf(object().Find(paths::kJsonInput));
  NodeT* loader = LevelLoader();
  if (!field || !loader || field->Text().empty()) return;
  const PasteCheck check = CheckCreatorPaste(field->Text());
  if (!check.ok()) {
    eng::LogError("pasted level text refused: " + check.detail);
    return ShowCaptions(CaptionOf(check.problem));
  }
  // A text that passed the check can still be turned down by the loader; then no node is built and
  // the export is not withdrawn.
  if (!loader->LoadCreatorJson(field->Text())) return;
  loader->CreatCreatorNode();
  // The nodes it adds are in no list the last test run recorded.
  WithdrawExport();
}

void PanelCreator::SetDegreeToEasy() {
  isTouching = true;
  SetDegree(1);
}

void PanelCreator::SetDegreeToMiddle() {
  isTouching = true;
  SetDegree(2);
}

void PanelCreator::SetDegreeToCrazy() {
  isTouching = true;
  SetDegree(3);
}

}  // namespace game
