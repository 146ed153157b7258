#pragma once
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace game {

enum class ScreenEdge { Left, Right };

// Where an edge button stands: 0.8 beyond its edge, or 1.2 inside it on a notched screen held
// landscape-left; always at depth 49. `cornerX` is the view's top-right corner x.
float EdgeButtonX(ScreenEdge edge, float cornerX, bool notchedLandscapeLeft);
inline constexpr float kEdgeButtonZ = 49;

// A ripple button at one screen edge: it places itself against the view once (every frame on a
// notched screen, which may turn), and the first frame the stage lists are up it spawns its
// ripple as a child, once in its life.
class EdgeWaveButton : public eng::Component {
 public:
  eng::TemplateRef preWave;
  eng::ObjectRef nw;
  bool inWave = false;
  eng::Vec3 waterPosition, temp;

  void OnFirstFrame() override;
  void Step() override;

  // The desktop never turns; a notched device build sets this from its screen.
  static inline bool landscapeLeft = false;

 protected:
  explicit EdgeWaveButton(ScreenEdge edge) : edge_(edge) {}

 private:
  void PlaceAt(bool notchedLandscapeLeft);
  ScreenEdge edge_;
};

class waveBackButton : public EdgeWaveButton {
 public:
  waveBackButton() : EdgeWaveButton(ScreenEdge::Left) {}
};

class waveForwButton : public EdgeWaveButton {
 public:
  waveForwButton() : EdgeWaveButton(ScreenEdge::Right) {}
};

}  // namespace game
