#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/type_match.h"

namespace eng {

class World;

// A scene object: name, one tag, active flag, parent and ordered children, a transform without
// rotation, and components. Created and destroyed only through the World.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return *world_; }
  uint64_t serial() const { return id_.serial; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* Root();
  // Keeps the world position when asked; appends as the last child.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // "A/B/C" below this object, inactive children included.
  GameObject* Find(std::string_view path) const;
  int Depth() const;

  // Transform. World scale multiplies down the tree; world position = parent position +
  // parent world scale * local position.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 worldScale() const;

  // Objects marked here (and everything below them) survive scene loads.
  void MarkSurviveLoads();
  bool survivesLoads() const;

  bool destroyRequested() const { return destroyPending_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = detail::TypeMatch<T>::Cast(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = detail::TypeMatch<T>::Cast(c.get()); t && !c->destroyPending_) out.push_back(t);
    return out;
  }
  // Pre-order through this object and its descendants.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(*this, includeInactive, out);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  Component* GetComponent(std::string_view typeName) const;

  // Runs OnCreate and OnActivated at once when the object is active.
  template <class T>
  T* AddComponent() {
    const ComponentType& type = ComponentRegistry::Global().FindOrAdd<T>();
    return static_cast<T*>(Attach(type.make(), type));
  }
  Component* AddComponent(std::string_view typeName);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class SceneData;
  friend SlotId detail::IdOf(const GameObject*);
  GameObject(World& world, std::string name);
  Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);

  template <class T>
  static void CollectInChildren(const GameObject& o, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (auto* t : o.GetComponents<T>()) out.push_back(t);
    for (auto* child : o.children_) CollectInChildren<T>(*child, includeInactive, out);
  }

  World* world_;
  SlotId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool surviveLoads_ = false;
  bool destroyPending_ = false;
  bool inBatch_ = false;  // being built from data: hooks wait for the whole batch
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_;
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* FirstComponentOf(GameObject& object) {
  return object.GetComponent<T>();
}

}  // namespace eng
