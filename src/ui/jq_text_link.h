#pragma once
#include <string>

#include "platform/component.h"

namespace game {

// A text that opens its link through the checked URL opener when clicked.
class JqTextLink : public eng::Component {
 public:
  std::string url;
  void OnClick();
};

}  // namespace game
