#pragma once
#include "platform/component.h"

namespace Tavi {

// A scene component that configures and starts the crash agent on its own, then removes
// itself. No code creates it; it acts only when a scene holds it.
class QuiloInit : public eng::Component {
 public:
  static constexpr const char* QuiloAppID = "YOUR APP ID GOES HERE";
  void OnCreate() override;
};

}  // namespace Tavi
