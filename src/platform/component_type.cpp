/*
 * Owns the table of component types and finds them by registered name or by C++ type. Both maps
 * hold plain pointers to types owned through unique_ptr, so the pointers stay good when the vector
 * grows.
 */
#include "platform/component_type.h"

#include "platform/component.h"
#include "platform/log.h"

namespace eng {

const FieldDesc* ComponentType::FindField(std::string_view field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const std::function<void(Component&)>* ComponentType::FindMethod(std::string_view method) const {
  auto it = methods.find(std::string(method));
  return it == methods.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::Global() {
  // Built on first use, so static initialisers in other source files can register types whatever
  // order they run in.
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
  // Only the name must be unique: a class registered again under another name is accepted, and the
  // C++ type lookup then gives the newer entry.
  if (byName_.count(type->name)) {
    LogError("component type registered twice: " + type->name);
    return false;
  }
  type->index = static_cast<uint32_t>(types_.size());
  // Both maps take the pointer before the move below empties `type`.
  byName_[type->name] = type.get();
  byCppType_[type->cppType] = type.get();
  types_.push_back(std::move(type));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index cppType) const {
  auto it = byCppType_.find(cppType);
  return it == byCppType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
  std::vector<const ComponentType*> out;
  for (auto& t : types_) out.push_back(t.get());
  return out;
}

}  // namespace eng
