/*
 * Implements the scene tree: activity, parenting, lookup by path, transforms and components.
 * Parent and child links are plain pointers kept in step by SetParent, while components are owned
 * by their object. World positions, world scales and effective activity are not stored but
 * computed by walking up the parents. Changes that switch an object's effective activity are
 * passed to the World, which also registers components and runs their hooks.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/text_safety.h"
#include "platform/world.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Effective activity is taken before and after the change, because under an inactive parent the
  // flag changes but nothing is switched on or off, and the World must not be called.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (!was && now) world_->ActivateTree(*this);
  if (was && !now) world_->DeactivateTree(*this);
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused too; a
  // cycle would make the upward loops endless.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      LogError("refused to parent " + name_ + " under its own descendant");
      return;
    }
  // World values must be read before the links change, since they are computed through the old
  // parent.
  Vec3 worldPos = position();
  Vec3 scale = worldScale();
  bool was = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    SetPosition(worldPos);
    Vec3 ps = parent_ ? parent_->worldScale() : Vec3{1, 1, 1};
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5. A zero parent scale cannot
    // be divided out, so the world value is kept as the local one.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  bool now = activeInHierarchy();
  if (!was && now) world_->ActivateTree(*this);
  if (was && !now) world_->DeactivateTree(*this);
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sibs = parent_->children_;
  return static_cast<int>(std::find(sibs.begin(), sibs.end(), this) - sibs.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sibs = parent_->children_;
  std::erase(sibs, this);
  // The index counts positions after the object was taken out: moving A to 1 in A, B, C gives B,
  // A, C. Values out of range go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(sibs.size()));
  sibs.insert(sibs.begin() + index, this);
}

// Takes one segment per round; an empty path gives this object, and a segment without a match
// gives null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto* child : current->children_)
      if (child->name_ == segment && !child->destroyPending_) {
        next = child;
        break;
      }
    // Among children of the same name, one awaiting destruction is chosen only when no other
    // matches.
    if (!next)
      for (auto* child : current->children_)
        if (child->name_ == segment) {
          next = child;
          break;
        }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

int GameObject::Depth() const {
  int d = 0;
  for (auto* p = parent_; p; p = p->parent_) ++d;
  return d;
}

// With the parent at 10, its world scale 2 and a local position of 3, the result is 16.
Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  return parent_->position() + parent_->worldScale() * localPosition_;
}

void GameObject::SetPosition(Vec3 p) {
  if (!parent_) {
    localPosition_ = p;
    return;
  }
  Vec3 base = parent_->position();
  Vec3 s = parent_->worldScale();
  // Under a zero scale every local position lands on the parent, so 0 is stored instead of
  // dividing by zero.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  localPosition_ = {div(p.x - base.x, s.x), div(p.y - base.y, s.y), div(p.z - base.z, s.z)};
}

Vec3 GameObject::worldScale() const {
  return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void GameObject::MarkSurviveLoads() {
  // Detaches first, keeping the world position, so the marked object is a root and does not depend
  // on an unmarked parent.
  if (parent_) SetParent(nullptr, true);
  surviveLoads_ = true;
}

bool GameObject::survivesLoads() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->surviveLoads_) return true;
  return false;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->destroyPending_ && c->TypeName() == typeName) return c.get();
  return nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentRegistry::Global().Find(typeName);
  if (!type) {
    LogError("unknown component type \"" + PrintableForLog(typeName) + "\"");
    return nullptr;
  }
  return Attach(type->make(), *type);
}

// The raw pointer stays valid when the vector grows, because only the owning pointers move.
// Registration comes before the hooks. An object that is inactive, in a batch or awaiting
// destruction still gets the component, but its creation hooks are not run here.
Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  Component* raw = component.get();
  components_.push_back(std::move(component));
  world_->Register(*raw, *this, type);
  if (!inBatch_ && activeInHierarchy() && !destroyPending_) world_->RunCreateHooks(*raw);
  return raw;
}

}  // namespace eng
