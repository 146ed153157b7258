#pragma once
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace game {

// The endless generator of the scene "Rand". Published when created and never cleared, so it
// names the last generator after the scene has gone.
class RandMod : public eng::Component {
 public:
  static RandMod* Instance() { return instance_.get(); }

  bool istheSpc = false;         // the current stage is a special stage
  eng::Vec3 lumoTrans;           // the ripple point, the stage's answer point
  eng::Vec3 randPerferPoint;     // the answer point read back from a replayed stage's text
  int dergee = 1;                // the degree written into the stage's text
  eng::TemplateRef sceneSetting; // the stage registry's template

  bool GetIsTheSpc() const { return istheSpc; }
  void SetRandperfectPoint(eng::Vec3 point) { randPerferPoint = point; }
  // Writes the stage as level text from the registry's randAllNode and the demonstration's
  // hits, and hands it to the HUD for a retry.
  void setData();

  void OnCreate() override;

 private:
  static inline eng::Handle<RandMod> instance_;
};

}  // namespace game
