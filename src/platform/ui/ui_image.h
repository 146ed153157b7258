#pragma once
#include <string>

#include "platform/ui/ui_graphic.h"

namespace eng {

// A filled rect. The sprite names a procedural picture the backends draw ("" flat, "round",
// "circle", "ring", "glow", "panel"), tinted by the colour.
class UiImage : public UiGraphic {
 public:
  std::string sprite;

  void AppendDraws(const Camera& camera, DrawList& out) const override;
};

}  // namespace eng
