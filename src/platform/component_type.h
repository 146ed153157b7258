#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"

namespace eng {

// What scene data may say about one field of a component type.
struct FieldDesc {
  std::string name;
  FieldKind kind;
  std::function<bool(Component&, const FieldJson&, const FieldContext&, std::string&)> set;
};

// A component class known by its type name: data can create it, set its fields and call its
// registered methods by name. Names come from this fixed table, never from outside input.
class ComponentType {
 public:
  std::string name;
  std::type_index cppType = typeid(void);
  uint32_t index = 0;  // dense, in registration order: worlds index their components by it
  // The class overrides OnTriggerStay: stays whose objects carry no such component are not sent.
  bool hearsTriggerStay = true;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldDesc> fields;
  std::unordered_map<std::string, std::function<void(Component&)>> methods;

  const FieldDesc* FindField(std::string_view field) const;
  const std::function<void(Component&)>* FindMethod(std::string_view method) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    type_.fields.push_back(FieldDesc{
        std::move(name), FieldTraits<M>::kind,
        [member](Component& c, const FieldJson& value, const FieldContext& ctx, std::string& error) {
          return ReadField(value, static_cast<T&>(c).*member, ctx, error);
        }});
    return *this;
  }

  TypeBuilder& Method(std::string name, void (T::*method)()) {
    type_.methods[std::move(name)] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
    return *this;
  }

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  template <class T>
  bool Register(std::string name, void (*describe)(TypeBuilder<T>&)) {
    auto type = std::make_unique<ComponentType>();
    type->name = std::move(name);
    type->cppType = typeid(T);
    // Taken from a class that does not override it, the hook is still Component's member.
    type->hearsTriggerStay = !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(const Contact&)>;
    type->make = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> builder(*type);
    if (describe) describe(builder);
    return Add(std::move(type));
  }

  // Components added from code need no registration: they get an entry named after the C++ type.
  template <class T>
  const ComponentType& FindOrAdd() {
    if (auto* t = Find(typeid(T))) return *t;
    Register<T>(typeid(T).name(), nullptr);
    return *Find(typeid(T));
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index cppType) const;
  std::vector<const ComponentType*> All() const;
  size_t size() const { return types_.size(); }

 private:
  bool Add(std::unique_ptr<ComponentType> type);
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, const ComponentType*> byName_;
  std::unordered_map<std::type_index, const ComponentType*> byCppType_;
};

}  // namespace eng

#define RS_CONCAT_INNER(a, b) a##b
#define RS_CONCAT(a, b) RS_CONCAT_INNER(a, b)

// Registers a component class under a type name, in the class's .cpp file:
//   RS_REGISTER_COMPONENT(NodeSound, "NodeSound") { t.Field("speed", &NodeSound::speed); }
#define RS_REGISTER_COMPONENT(Type, Name)                                                    \
  static void RS_CONCAT(rs_describe_, __LINE__)(::eng::TypeBuilder<Type> & t);              \
  [[maybe_unused]] static const bool RS_CONCAT(rs_registered_, __LINE__) =                  \
      ::eng::ComponentRegistry::Global().Register<Type>(Name, &RS_CONCAT(rs_describe_, __LINE__)); \
  static void RS_CONCAT(rs_describe_, __LINE__)([[maybe_unused]] ::eng::TypeBuilder<Type> & t)
