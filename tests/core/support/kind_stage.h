#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_stage.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/node_entries.h"
#include "support/stage_fixture.h"

namespace game {

namespace core_test {

// A hand-built stage "Stage" of these nodes, entered and past its first frame (game stage
// LISTEN, no demonstration). Ripples are made from the harness's templates; Touch hands a
// ripple to every component of a node object the way a trigger contact does.
class KindStage {
 public:
  explicit KindStage(const std::vector<NodeSpec>& nodes, const std::string& moreObjects = "",
                     const std::filesystem::path& prefsFile = {});

  eng::GameObject* At(const std::string& path) const { return game.world().FindPath(path); }
  template <class T>
  T* On(const std::string& path) const {
    eng::GameObject* object = At(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // A player ripple ("NodeWave") or the endless demonstration ripple ("RandLumo"), placed far
  // from every node unless told otherwise, so that only Touch brings it to a node.
  eng::GameObject* Ripple(bool demonstration = false, eng::Vec3 at = {40, 40, 0});
  static void Touch(eng::GameObject& node, eng::GameObject& ripple);
  void SetStage(GameStage stage) { game.manager().SetGameStage(stage); }

  mutable GameHarness game;
};

}  // namespace core_test

}  // namespace game
