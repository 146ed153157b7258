/*
 * Hides a node's body, shadow, halo and rings and later brings them back with a fade, but only
 * while the stage is entered fresh. HideForIntro and ShowIntro both ask PartsOf for the parts,
 * which depend on the holder's use layer, so they treat the same objects as long as that layer and
 * the hierarchy stay unchanged. StageEnteredFresh reads a flag of ManagerUI and gates both;
 * without a ManagerUI nothing is hidden or faded.
 */
#include "core/intro_fade.h"

#include <vector>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_parts.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "platform/object.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

constexpr double kFadeSeconds = 2;
constexpr float kDelayWithIntroTexts = 3.5f;

struct IntroParts {
  std::vector<eng::GameObject*> renderers;  // the body first
  std::vector<eng::GameObject*> rings;
};

eng::GameObject* ChildOf(eng::GameObject* parent, std::string_view path) {
  return parent ? parent->Find(path) : nullptr;
}

// On layer 1 the shadow and its ring hang under the holder's parent; on layers 2 and 3 the shadow
// is looked up from the root and there are no rings. A lookup may leave a null entry, which is why
// the ring loops test each one.
IntroParts PartsOf(eng::GameObject& holder) {
  eng::GameObject* root = holder.Root();
  switch (UseLayerOf(holder)) {
    case 0:
      return {{holder.Find(paths::kNodeNo1), holder.Find(paths::kNodeNo1Shadow), holder.Find(paths::kBodyHalo)},
              {holder.Find(paths::kBodyRing), holder.Find(paths::kShadowRing)}};
    case 1:
      return {{&holder, ChildOf(holder.parent(), paths::kNodeNo1Shadow), holder.Find(paths::kFirstLayerHalo)},
              {holder.Find(paths::kFirstLayerRing), ChildOf(holder.parent(), paths::kShadowRing)}};
    case 2: return {{&holder, root->Find(paths::kSecondLayerShadow)}, {}};
    default: return {{&holder, root->Find(paths::kThirdLayerShadow)}, {}};
  }
}

// Each reference is tested when this runs, which after a body fade is later than the lookup by the
// delay plus 2 s.
void SetRings(const std::vector<eng::ObjectRef>& rings, bool on) {
  for (const eng::ObjectRef& ring : rings)
    if (ring) ring->SetActive(on);
}

}  // namespace

bool StageEnteredFresh() {
  ManagerUI* ui = ManagerUI::Instance();
  return ui && ui->isFristTimeGameIn;
}

void HideForIntro(eng::GameObject& holder) {
  if (!StageEnteredFresh()) return;
  const IntroParts parts = PartsOf(holder);
  for (eng::GameObject* renderer : parts.renderers) FadeMaterial(renderer, 0, 0);
  for (eng::GameObject* ring : parts.rings)
    if (ring) ring->SetActive(false);
}

void ShowIntro(eng::GameObject& holder, float& inDelay) {
  ManagerGame* manager = ManagerGame::Instance();
  SceneSeting* registry = SceneSeting::Instance();
  // Stands before the fresh check, so the caller's delay changes even when no fade follows.
  // Without intro texts it keeps the value passed in.
  if (!(manager && manager->EditorMode) && registry && registry->hasInText) inDelay = kDelayWithIntroTexts;
  if (!StageEnteredFresh()) return;
  const IntroParts parts = PartsOf(holder);
  std::vector<eng::ObjectRef> rings(parts.rings.begin(), parts.rings.end());
  // Builds new options on each call, so the completion callback is attached to the body's fade
  // alone. With a delay of 3.5 s the rings come on at about 5.5 s.
  const auto options = [&] { return eng::TweenOptions().Delay(inDelay); };
  eng::GameObject* body = parts.renderers.front();
  if (body && MaterialOf(*body)) {
    FadeMaterial(body, 1, kFadeSeconds, options().OnComplete([rings] { SetRings(rings, true); }));
  } else {
    SetRings(rings, true);  // nothing to wait for
  }
  for (std::size_t i = 1; i < parts.renderers.size(); ++i) FadeMaterial(parts.renderers[i], 1, kFadeSeconds, options());
}

}  // namespace game
