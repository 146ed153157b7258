#pragma once
#include <set>
#include <string>
#include <string_view>

#include "platform/field_io.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

// Makes panels from templates for one owner. A slot whose template is not set, or names no
// template that builds, gives nullptr and logs one warning for the owner's life; later asks
// for it stay quiet and try nothing.
class PanelMaker {
 public:
  explicit PanelMaker(std::string owner) : owner_(std::move(owner)) {}

  eng::GameObject* Make(eng::World& world, const eng::TemplateRef& source, std::string_view slot, eng::GameObject* parent);

 private:
  std::string owner_;
  std::set<std::string, std::less<>> failed_;
};

}  // namespace game
