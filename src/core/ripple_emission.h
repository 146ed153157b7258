#pragma once
#include "platform/field_io.h"

namespace eng {
class GameObject;
}

namespace game {

// A reflector's or weaver's new ripple: made from the template at the emitter's position, with
// the emitter recorded (it ignores its own ripples) and its relative speed added to the
// template's scaleSpeed. nullptr (logged by the world) when the template cannot be made.
eng::GameObject* EmitRipple(eng::GameObject& emitter, const eng::TemplateRef& source, float relativeSpeed);

// The ripple's emitter, or nullptr.
const eng::GameObject* EmitterOf(const eng::GameObject& ripple);

}  // namespace game
