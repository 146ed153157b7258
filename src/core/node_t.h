#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/node_kind.h"
#include "core/progress_text.h"
#include "platform/component.h"
#include "platform/json/json.h"
#include "platform/math.h"

namespace eng {
class GameObject;
}

namespace game {

// The level loader, on an object of the game manager's that survives scene loads: it keeps
// the last level text it took, so that the next stage scene can build it, and builds it for
// play or onto the creator's board. Every loader checks the whole text before it keeps it: a
// refused text logs one line and the loader keeps the level it held.
class NodeT : public eng::Component {
 public:
  eng::Json sceneNodes = eng::Json::object();   // "lights" of the level taken last
  eng::Json sceneAnswer = eng::Json::object();  // its "answer"
  eng::Vec3 creatNodePos;
  std::vector<std::string> offScenes;

  // A single-level text for play ("stage1").
  bool LoadSceneJson(std::string_view text);
  // A single-level text for the creator's rebuild.
  bool LoadCreatorJson(std::string_view text);
  // The challenge level of that key from the text resource "Node".
  bool LoadOfficialSceneJson(const std::string& key);
  // "h001" ... for every member of "Node"; empty when the resource cannot be read.
  std::vector<std::string> GetOffSceneString();

  void CreatSceneNode();
  void CreatCreatorNode();
  void addAudio(const std::string& noteName, eng::GameObject& node);
  void AddMoveChild(eng::GameObject& node, float x, float y);

  // --- progress texts. A restore checks the whole text against this game's stage lists
  // before it clears or writes anything; a refused text logs one line and changes nothing.
  bool needToClear = false;  // the next restore clears the local progress first
  // Reads and keeps a progress text for SetLoadUserInfo; false (logged) when it is refused.
  bool LoadUserInfoJson(std::string_view text);
  // Applies the kept text; false (logged) when it was not applied.
  bool SetLoadUserInfo();
  void SetNeedToClear(bool need) { needToClear = need; }
  // Whether two progress texts differ; nothing (logged) when either is refused.
  std::optional<bool> CheckData(std::string_view first, std::string_view second);
  void ResetOtherProgressKeys() { HandToClearLocatData(); }
  void HandToClearLocatData();
  void ClearLoad();

 private:
  std::optional<progress::ProgressText> userProgress_;

  eng::GameObject* CreateNode(NodeKind kind, int useLayers, float x, float y);
};

// The loader on the game manager's nodeT object, or nullptr.
NodeT* LevelLoader();

}  // namespace game
