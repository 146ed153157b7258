#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animation_controller.h"

namespace eng {

class World;

// Controllers read from data/animations/<name>.json once per world and shared by every
// animator that names them. A missing or bad file is logged once and stays absent.
class ControllerLibrary {
 public:
  std::shared_ptr<const AnimationController> Get(World& world, std::string_view name);

 private:
  std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>> loaded_;
};

}  // namespace eng
