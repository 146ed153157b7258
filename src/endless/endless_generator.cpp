/*
 * Runs the part of an endless stage that does not depend on how nodes are placed. StartStage
 * either replays the text kept by the in-stage panel or lets the subclass build a stage, which
 * fills randAllNode and ends in ScheduleShow. The delayed AllReadyToShow then creates the registry
 * with the answer point and starts the appear animations. setData later turns the registry's nodes
 * back into text, which is what Replay loads.
 */
#include "endless/endless_generator.h"

#include "core/data_names.h"
#include "core/level_profile.h"
#include "core/manager_game.h"
#include "core/all_node_audio.h"
#include "core/all_node_template.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "creator/get_node_use_time.h"
#include "endless/draws.h"
#include "endless/node_show.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {

// A subclass that overrides this has to call it, or Active() goes on naming the previous
// generator.
void EndlessGenerator::OnCreate() { active_ = this; }

void EndlessGenerator::StartStage() {
  AnnounceStage();
  PanelGame* hud = PanelGame::Instance();
  if (hud) hud->isPlayings = true;
  if (hud && hud->randRetry) return Replay();
  randAllNode.clear();
  isShowing = false;
  BuildNewStage();
}

// The floats and the vector hold the same point and must change together: setData writes the
// floats, while the placement checks and the registry use the vector.
void EndlessGenerator::SetRipplePoint(float x, float y) {
  lumoTransX = x;
  lumoTransY = y;
  lumoTrans = {x, y, 0};
}

eng::GameObject* EndlessGenerator::PlaceNode(const eng::TemplateRef& source, eng::Vec3 position) {
  eng::GameObject* node = world().Instantiate(source.name, position);
  if (node) randAllNode.emplace_back(node);
  return node;
}

eng::GameObject* EndlessGenerator::PlaceSoundNode(eng::Vec3 position) {
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  if (!bank) {
    eng::LogError("no node template bank to build an endless stage from");
    return nullptr;
  }
  eng::GameObject* node = PlaceNode(bank->nodeSound, position);
  // The note is drawn even when the node could not be made, so the draws keep their order.
  const int note = RandomDraw(1, 37);
  if (node) ChoseAudio(note, *node);
  return node;
}

// Notes count from 1 and clips from 0, so note 1 takes ClipAt(0) and note 37 takes ClipAt(36).
void EndlessGenerator::ChoseAudio(int i, eng::GameObject& node) {
  AllNodeAudio* notes = AllNodeAudio::Instance();
  if (!notes || i < 1 || i > 37) return;
  if (auto* source = node.GetComponent<eng::AudioSource>()) source->clip = notes->ClipAt(static_cast<std::size_t>(i - 1));
}

// The flag keeps a second call from queuing another registry for the same stage; StartStage and
// the fallback in Replay clear it before they build. Invoke goes by name, so the concrete
// generators register AllReadyToShow under exactly this string.
void EndlessGenerator::ScheduleShow() {
  if (isShowing) return;
  Invoke("AllReadyToShow", 0.1);
  isShowing = true;
}

eng::GameObject* EndlessGenerator::MakeRegistry(eng::Vec3 answer) {
  eng::GameObject* made = world().Instantiate(sceneSetting.name, object().position());
  SceneSeting* registry = made ? made->GetComponent<SceneSeting>() : nullptr;
  if (!registry) {
    eng::LogError("the endless stage has no registry template \"" + sceneSetting.name + "\"");
    return nullptr;
  }
  registry->preferPoint = answer;
  registry->preferRadius = 1;
  return made;
}

void EndlessGenerator::AllReadyToShow() {
  if (!MakeRegistry(lumoTrans)) return;
  ShowNodes(randAllNode);
}

// The text must load before the nodes are created, and the registry comes last because its answer
// point, randPerferPoint, is read back from that text. The nodes shown are the registry's, not
// this generator's own list. A replay goes straight to LISTEN, while the fallback stage starts at
// RANDLISTEN.
void EndlessGenerator::Replay() {
  PanelGame* hud = PanelGame::Instance();
  NodeT* loader = LevelLoader();
  // Only a stage whose demonstration stored its text can be replayed; without one the player
  // gets a new stage rather than an empty board.
  if (!hud || !loader || hud->getRandJson().empty() || !loader->LoadSceneJson(hud->getRandJson())) {
    eng::LogError("no stored endless stage to replay; a new one is built");
    randAllNode.clear();
    isShowing = false;
    BuildNewStage();
    // A new stage plays itself first.
    if (ManagerGame* manager = ManagerGame::Instance()) manager->SetGameStage(GameStage::RANDLISTEN);
    if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::RANDLISTEN);
    return;
  }
  loader->CreatSceneNode();
  eng::GameObject* made = MakeRegistry(randPerferPoint);
  if (!made) return;
  ShowNodes(made->GetComponent<SceneSeting>()->randAllNode);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->SetGameStage(GameStage::LISTEN);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::LISTEN);
}

// Without a registry or a panel nothing is written. Empty references, and nodes for which
// LightOfNode gives no light, are left out of the text.
void EndlessGenerator::setData() {
  SceneSeting* registry = SceneSeting::Instance();
  PanelGame* hud = PanelGame::Instance();
  if (!registry || !hud) return;
  std::vector<LightOut> lights;
  for (const eng::ObjectRef& node : registry->randAllNode) {
    if (!node) continue;
    if (auto light = LightOfNode(*node, WriterProfile::Endless)) lights.push_back(std::move(*light));
  }
  AnswerOut answer;
  answer.x = lumoTransX;
  answer.y = lumoTransY;
  answer.degree = dergee;
  hud->SetRandJson(WriteLevelText(lights, answer));
}

}  // namespace game
