#pragma once
#include "platform/render/sprite_name.h"
#include "platform/ui/ui_graphic.h"

namespace eng {

// A filled rect tinted by the colour. The sprite names a procedural picture the backends draw
// ("" flat, "round", "circle", "ring", "glow", "panel") or a picture of data/sprites stretched
// over the rect ("star_full" shows data/sprites/star_full.png).
class UiImage : public UiGraphic {
 public:
  SpriteName sprite;

  void AppendDraws(const Camera& camera, DrawList& out) const override;
};

}  // namespace eng
