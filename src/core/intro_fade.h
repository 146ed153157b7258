#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The intro look that reflectors and mufflers share. Which renderers and particle rings belong
// to a component depends on where it sits: on an unlimited node's root, or on its first, second
// or third layer object.

// While a stage is entered fresh: the renderers go transparent at once, the rings switch off.
void HideForIntro(eng::GameObject& holder);
// Sets the delay to 3.5 s when the stage has intro texts (outside the creator); then, while the
// stage is entered fresh, fades the renderers in over 2 s after it and switches the rings on
// when the body has faded in.
void ShowIntro(eng::GameObject& holder, float& inDelay);
// The next stage is entered fresh: its nodes and texts fade in.
bool StageEnteredFresh();

}  // namespace game
