#pragma once
#include <vector>

#include "platform/anim/tween_system.h"
#include "platform/math.h"
#include "platform/targets.h"

namespace eng {

class Camera;
class GameObject;

// The game's way to start and control tweens. Each starter finds the TweenSystem of the
// target's world and returns the new tween's id, or an invalid id (logged) when the target
// cannot be tweened: a colour, alpha or anchored target must be a component, and the world
// must have a TweenSystem. The controls without a target act on World::Current().
namespace tween {

TweenId Fade(ColorTarget& target, float alpha, double duration, TweenOptions options = {});
TweenId Fade(AlphaTarget& target, float alpha, double duration, TweenOptions options = {});
TweenId ToColor(ColorTarget& target, Color color, double duration, TweenOptions options = {});
TweenId Background(Camera& camera, Color color, double duration, TweenOptions options = {});
TweenId Anchored(AnchoredTarget& target, Vec2 anchored, double duration, TweenOptions options = {});
TweenId AnchoredX(AnchoredTarget& target, float x, double duration, TweenOptions options = {});
TweenId AnchoredY(AnchoredTarget& target, float y, double duration, TweenOptions options = {});
TweenId Move(GameObject& object, Vec3 position, double duration, TweenOptions options = {});
TweenId MoveLocal(GameObject& object, Vec3 localPosition, double duration, TweenOptions options = {});
TweenId ScaleTo(GameObject& object, Vec3 localScale, double duration, TweenOptions options = {});
// From where the object stands through `points` (world positions) at an even speed.
TweenId MovePath(GameObject& object, std::vector<Vec3> points, double duration, TweenOptions options = {});

bool IsRunning(TweenId id);
void Kill(TweenId id);
void Kill(GameObject& target);
void Play(GameObject& target);
void KillAll();
void ClearAll();
void PauseAll();
void PlayAll();

}  // namespace tween
}  // namespace eng
