/*
 * Relabels the world in two passes: the first gathers handles to the followers, the second calls
 * those still alive.
 */
#include "ui/language_follower.h"

#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void FollowLanguageEverywhere(eng::World& world) {
  // Collected first: a follower may change the tree while it relabels.
  std::vector<eng::Handle<eng::Component>> followers;
  for (eng::GameObject* object : world.AllObjects()) {
    if (!object || object->destroyRequested()) continue;
    for (const auto& component : object->components())
      if (dynamic_cast<LanguageFollower*>(component.get())) followers.emplace_back(component.get());
  }
  // The handles hold Components, as LanguageFollower is not one, so the cast is repeated; a null
  // handle means the component has gone since.
  for (const auto& handle : followers)
    if (eng::Component* component = handle.get()) dynamic_cast<LanguageFollower*>(component)->FollowLanguage();
}

}  // namespace game
