#include "endless/rand_mod.h"

#include "core/level_profile.h"
#include "core/scene_seting.h"
#include "platform/component_type.h"
#include "ui/panel_game.h"

namespace game {

void RandMod::OnCreate() { instance_ = this; }

void RandMod::setData() {
  SceneSeting* registry = SceneSeting::Instance();
  PanelGame* hud = PanelGame::Instance();
  if (!registry || !hud) return;
  std::vector<LightOut> lights;
  for (const eng::ObjectRef& node : registry->randAllNode) {
    if (!node) continue;
    if (auto light = LightOfNode(*node, WriterProfile::Endless)) lights.push_back(std::move(*light));
  }
  AnswerOut answer;
  answer.x = lumoTrans.x;
  answer.y = lumoTrans.y;
  answer.degree = dergee;
  hud->SetRandJson(WriteLevelText(lights, answer));
}

RS_REGISTER_COMPONENT(RandMod, "RandMod") { t.Field("sceneSetting", &RandMod::sceneSetting); }

}  // namespace game
