/*
 * Turns calls on objects and components into tracks for a world's TweenSystem. Most starters
 * supply one function that reads a property and one that writes it; StartOnTarget or StartOnObject
 * wraps them in closures over a handle, and StartLerp builds the LerpTrack and starts it. The
 * closures test the handle on every call and report a lost target, upon which the system drops the
 * tween. Background builds its own closures, and MovePath uses a PathTrack. The controls at the
 * end forward to a TweenSystem and silently do nothing when there is none.
 */
#include "platform/anim/tweens.h"

#include <optional>
#include <string>

#include "platform/anim/path_track.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/world.h"

namespace eng::tween {
namespace {

TweenSystem* SystemOf(World& world) {
  auto* system = world.GetSystem<TweenSystem>();
  if (!system) LogError("tween refused: the world has no TweenSystem");
  return system;
}

TweenSystem* CurrentSystem() {
  World* world = World::Current();
  return world ? world->GetSystem<TweenSystem>() : nullptr;
}

// Interface targets are held through their component, so a destroyed one reads as gone.
template <class Target>
Component* AsComponent(Target& target, const char* what) {
  // The cast examines the object's dynamic type, so it gives null when the class behind the
  // interface does not also derive from Component.
  auto* component = dynamic_cast<Component*>(&target);
  if (!component) LogError(std::string("tween refused: the ") + what + " is not a component");
  return component;
}

// Uses the owner's own world rather than World::Current(), so a tween can be started in a world
// that is not current. The options are moved from, so the caller's object is spent afterwards.
template <class V>
TweenId StartLerp(GameObject& owner, typename LerpTrack<V>::Getter get, typename LerpTrack<V>::Setter set, V end,
                  double duration, TweenOptions& options) {
  TweenSystem* system = SystemOf(owner.world());
  if (!system) return {};
  return system->Start(owner, std::make_unique<LerpTrack<V>>(std::move(get), std::move(set), end), duration,
                       std::move(options));
}

// Reads and writes one value of an interface target found through its component handle.
template <class Target, class V>
TweenId StartOnTarget(Target& target, const char* what, V end, double duration, TweenOptions& options,
                      V (*read)(const Target&), void (*write)(Target&, V)) {
  Component* component = AsComponent(target, what);
  if (!component) return {};
  // Both closures copy this handle instead of keeping the reference, which would dangle if the
  // component were destroyed while the tween waits or runs.
  Handle<Component> handle(component);
  auto get = [handle, read]() -> std::optional<V> {
    // A null component casts to null, so the single test on t covers a lost target.
    auto* t = dynamic_cast<Target*>(handle.get());
    return t ? std::optional<V>(read(*t)) : std::nullopt;
  };
  auto set = [handle, write](V v) {
    auto* t = dynamic_cast<Target*>(handle.get());
    if (t) write(*t, v);
    return t != nullptr;
  };
  // The component's object becomes the owner, so killing or playing by object also reaches tweens
  // on its components.
  return StartLerp<V>(component->object(), get, set, end, duration, options);
}

// The object is both the owner and the thing driven; the closures still go through a reference
// that can be tested, because the tween may outlast a single frame.
template <class V>
TweenId StartOnObject(GameObject& object, V end, double duration, TweenOptions& options, V (*read)(const GameObject&),
                      void (*write)(GameObject&, V)) {
  ObjectRef ref(&object);
  auto get = [ref, read]() -> std::optional<V> { return ref ? std::optional<V>(read(*ref)) : std::nullopt; };
  auto set = [ref, write](V v) {
    if (ref) write(*ref, v);
    return static_cast<bool>(ref);
  };
  return StartLerp<V>(object, get, set, end, duration, options);
}

}  // namespace

TweenId Fade(ColorTarget& target, float alpha, double duration, TweenOptions options) {
  // The type arguments are written out because they cannot be deduced from a lambda; having no
  // captures, each lambda then converts to the plain function pointer expected.
  return StartOnTarget<ColorTarget, float>(
      target, "colour target", alpha, duration, options, [](const ColorTarget& t) { return t.GetColor().a; },
      [](ColorTarget& t, float a) {
        // The colour is read afresh at each step and only its alpha replaced, so changes made to
        // the other channels during the fade are kept.
        Color c = t.GetColor();
        c.a = a;
        t.SetColor(c);
      });
}

TweenId Fade(AlphaTarget& target, float alpha, double duration, TweenOptions options) {
  return StartOnTarget<AlphaTarget, float>(
      target, "alpha target", alpha, duration, options, [](const AlphaTarget& t) { return t.GetAlpha(); },
      [](AlphaTarget& t, float a) { t.SetAlpha(a); });
}

// Writes the whole colour, alpha included, so alongside a Fade on the same target the tween
// created last decides the alpha.
TweenId ToColor(ColorTarget& target, Color color, double duration, TweenOptions options) {
  return StartOnTarget<ColorTarget, Color>(
      target, "colour target", color, duration, options, [](const ColorTarget& t) { return t.GetColor(); },
      [](ColorTarget& t, Color c) { t.SetColor(c); });
}

// The background is a plain field of the camera, so the closures reach it through the camera
// handle without a target interface.
TweenId Background(Camera& camera, Color color, double duration, TweenOptions options) {
  Handle<Camera> handle(&camera);
  auto get = [handle]() -> std::optional<Color> { return handle ? std::optional<Color>(handle->background) : std::nullopt; };
  auto set = [handle](Color c) {
    if (handle) handle->background = c;
    return static_cast<bool>(handle);
  };
  return StartLerp<Color>(camera.object(), get, set, color, duration, options);
}

TweenId Anchored(AnchoredTarget& target, Vec2 anchored, double duration, TweenOptions options) {
  return StartOnTarget<AnchoredTarget, Vec2>(
      target, "anchored target", anchored, duration, options, [](const AnchoredTarget& t) { return t.GetAnchored(); },
      [](AnchoredTarget& t, Vec2 v) { t.SetAnchored(v); });
}

// Keeps the y found at each step, so an AnchoredX and an AnchoredY tween can run together on one
// target without undoing each other.
TweenId AnchoredX(AnchoredTarget& target, float x, double duration, TweenOptions options) {
  return StartOnTarget<AnchoredTarget, float>(
      target, "anchored target", x, duration, options, [](const AnchoredTarget& t) { return t.GetAnchored().x; },
      [](AnchoredTarget& t, float v) { t.SetAnchored({v, t.GetAnchored().y}); });
}

TweenId AnchoredY(AnchoredTarget& target, float y, double duration, TweenOptions options) {
  return StartOnTarget<AnchoredTarget, float>(
      target, "anchored target", y, duration, options, [](const AnchoredTarget& t) { return t.GetAnchored().y; },
      [](AnchoredTarget& t, float v) { t.SetAnchored({t.GetAnchored().x, v}); });
}

TweenId Move(GameObject& object, Vec3 position, double duration, TweenOptions options) {
  return StartOnObject<Vec3>(
      object, position, duration, options, [](const GameObject& o) { return o.position(); },
      [](GameObject& o, Vec3 v) { o.SetPosition(v); });
}

TweenId MoveLocal(GameObject& object, Vec3 localPosition, double duration, TweenOptions options) {
  return StartOnObject<Vec3>(
      object, localPosition, duration, options, [](const GameObject& o) { return o.localPosition(); },
      [](GameObject& o, Vec3 v) { o.SetLocalPosition(v); });
}

// The end value is the scale itself, not a factor: going from 2 to 3 ends at 3, not 6.
TweenId ScaleTo(GameObject& object, Vec3 localScale, double duration, TweenOptions options) {
  return StartOnObject<Vec3>(
      object, localScale, duration, options, [](const GameObject& o) { return o.localScale(); },
      [](GameObject& o, Vec3 v) { o.SetLocalScale(v); });
}

TweenId MovePath(GameObject& object, std::vector<Vec3> points, double duration, TweenOptions options) {
  if (points.empty()) {
    LogError("tween on " + object.name() + " refused: a path needs at least one point");
    return {};
  }
  TweenSystem* system = SystemOf(object.world());
  if (!system) return {};
  // The track receives eased progress like any other, so the speed along the path is even only
  // with Ease::Linear; the default QuadOut slows towards the end.
  return system->Start(object, std::make_unique<PathTrack>(&object, std::move(points)), duration, std::move(options));
}

// Ids are counted separately by each TweenSystem, so an id means something only while the world
// that issued it is current.
bool IsRunning(TweenId id) {
  TweenSystem* system = CurrentSystem();
  return system && system->IsRunning(id);
}

// An empty id matches nothing, since issued ids begin at 1.
void Kill(TweenId id) {
  if (TweenSystem* system = CurrentSystem()) system->Kill(id);
}

// Goes through the target's own world, so it works whichever world is current.
void Kill(GameObject& target) {
  if (auto* system = target.world().GetSystem<TweenSystem>()) system->Kill(target);
}

// After PauseAll this resumes one object's tweens while the others stay paused.
void Play(GameObject& target) {
  if (auto* system = target.world().GetSystem<TweenSystem>()) system->Play(target);
}

void KillAll() {
  if (TweenSystem* system = CurrentSystem()) system->KillAll();
}

void ClearAll() {
  if (TweenSystem* system = CurrentSystem()) system->ClearAll();
}

void PauseAll() {
  if (TweenSystem* system = CurrentSystem()) system->PauseAll();
}

// Pausing is a flag, not a count, so one call undoes any number of PauseAll calls.
void PlayAll() {
  if (TweenSystem* system = CurrentSystem()) system->PlayAll();
}

}  // namespace eng::tween
