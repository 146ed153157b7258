/*
 * Stores objects and components in numbered slots, runs their hooks, and carries each frame
 * through a fixed order of steps. Creation fills a slot and appends to the ordered lists that
 * finds and steps walk. Destruction has two stages: requests only set flags and fill queues, and
 * FlushDestroyed later runs the destroy hooks and frees the memory, so pointers in the lists stay
 * valid while a frame's hooks run. Since hooks can change the world under a running loop, loops
 * that call them work on copied handles or on a count taken beforehand. Scenes and templates are
 * built hidden, then revealed, then given their create hooks.
 */
#include "platform/world.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/world_registry.h"

namespace eng {
namespace {

// Shared by objects and components of all worlds, so a reused slot gets a serial no earlier handle
// carries. It starts at 1 because 0 marks an empty slot.
std::atomic<uint64_t> g_nextSerial{1};

template <class F>
void PreOrder(GameObject& o, F&& f) {
  f(o);
  for (size_t i = 0; i < o.children().size(); ++i) PreOrder(*o.children()[i], f);
}

std::optional<std::string> ReadFromDefaultDataDir(std::string_view relativePath) {
#ifdef RS_DEFAULT_DATA_DIR
  std::ifstream in(std::string(RS_DEFAULT_DATA_DIR) + "/" + std::string(relativePath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
#else
  (void)relativePath;
  return std::nullopt;
#endif
}

}  // namespace

// number_ is the last member declared, so the world registers itself only after its other members
// are constructed.
World::World() : sceneData_(*this), dataReader_(ReadFromDefaultDataDir), number_(detail::RegisterWorld(*this)) {}

World::~World() {
  // Routines first: their frames may hold pointers into components.
  scheduler_.Clear();
  // Objects go while the component slots, the systems and the registry entry still exist, so that
  // destructors can still reach them.
  for (auto& slot : objectSlots_) slot.object.reset();
  objectSlots_.clear();
  componentSlots_.clear();
  systems_.clear();
  detail::UnregisterWorld(number_);
}

World* World::Current() { return detail::CurrentWorld(); }

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, GameObject* parent) {
  uint32_t index;
  if (!freeObjectSlots_.empty()) {
    index = freeObjectSlots_.back();
    freeObjectSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(objectSlots_.size());
    objectSlots_.emplace_back();
  }
  // The reference is taken only after any growth of the vector, which could have moved the slots.
  auto& slot = objectSlots_[index];
  slot.object.reset(new GameObject(*this, std::move(name)));
  slot.serial = g_nextSerial++;
  GameObject* o = slot.object.get();
  o->id_ = {index, number_, slot.serial};
  // Appended even when an old slot is reused: finds follow creation order, not slot order.
  ordered_.push_back(o);
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  return o;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) { return NewObject(std::move(name), parent); }

// Only enters the component in the tables; its hooks run separately, through RunCreateHooks.
void World::Register(Component& component, GameObject& object, const ComponentType& type) {
  uint32_t index;
  if (!freeComponentSlots_.empty()) {
    index = freeComponentSlots_.back();
    freeComponentSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(componentSlots_.size());
    componentSlots_.emplace_back();
  }
  auto& slot = componentSlots_[index];
  slot.component = &component;
  slot.serial = g_nextSerial++;
  component.id_ = {index, number_, slot.serial};
  component.object_ = &object;
  component.type_ = &type;
  orderedComponents_.push_back(&component);
  index_.Add(component);
}

GameObject* World::Resolve(SlotId id) const {
  if (id.index >= objectSlots_.size()) return nullptr;
  auto& slot = objectSlots_[id.index];
  // If slot 3 held serial 17 and was refilled with serial 42, an old id {3, 17} no longer matches
  // and reads as absent. The world number in the id is not compared here.
  return slot.serial == id.serial ? slot.object.get() : nullptr;
}

Component* World::ResolveComponent(SlotId id) const {
  if (id.index >= componentSlots_.size()) return nullptr;
  auto& slot = componentSlots_[id.index];
  return slot.serial == id.serial ? slot.component : nullptr;
}

// ---------------------------------------------------------------- hooks

void World::RunCreateHooks(Component& c) {
  if (c.destroyPending_ || !c.object().activeInHierarchy()) return;
  // OnCreate and OnActivated may end the component or switch its object off, so the handle and the
  // flags are tested again after them.
  Handle<Component> self(&c);
  // OnCreate runs once in a component's life, at its first activation; OnActivated follows on
  // every pass through here.
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  if (!self || c.destroyPending_ || !c.object().activeInHierarchy()) return;
  c.OnActivated();
  // The pending flag keeps a component from being queued twice when it is switched off and on
  // before its first frame.
  if (self && !c.firstFrameDone_ && !c.firstFramePending_) {
    c.firstFramePending_ = true;
    firstFramePending_.push_back(self);
  }
}

void World::RunCreateHooks(GameObject& root) {
  std::vector<ObjectRef> order;
  // The tree is listed before any hook runs, because hooks may add, move or destroy objects.
  // Handles let the loop skip those that are gone.
  PreOrder(root, [&](GameObject& o) { order.push_back(&o); });
  for (auto& ref : order) {
    GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) RunCreateHooks(*o->components_[i]);
  }
}

void World::ActivateTree(GameObject& object) {
  // Objects still in a batch get their hooks once the whole batch is built and revealed.
  if (object.inBatch_) return;
  std::vector<ObjectRef> order;
  PreOrder(object, [&](GameObject& o) { order.push_back(&o); });
  for (auto& ref : order) {
    GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) RunCreateHooks(*o->components_[i]);
  }
}

void World::DeactivateTree(GameObject& object) {
  // First-frame entries stay queued: RunFirstFrameHooks drops those still inactive when it runs.
  PreOrder(object, [&](GameObject& o) {
    for (auto& c : o.components_) scheduler_.StopRoutines(*c);
  });
}

void World::RunFirstFrameHooks() {
  // The queue is emptied first, so components created by an OnFirstFrame wait for the next frame.
  auto pending = std::move(firstFramePending_);
  firstFramePending_.clear();
  for (auto& h : pending) {
    Component* c = h.get();
    if (!c) continue;
    // Cleared before the activity test, so a component dropped here for being inactive can be
    // queued again at its next activation.
    c->firstFramePending_ = false;
    if (c->firstFrameDone_ || c->destroyPending_ || !c->object().activeInHierarchy()) continue;
    c->firstFrameDone_ = true;
    c->OnFirstFrame();
  }
}

void World::StepComponents() {
  // Hooks may append to the list while it is walked, hence the fixed count and the index. A
  // component created during this pass in frame 10 gets both its OnFirstFrame and its first Step
  // in frame 11.
  size_t count = orderedComponents_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = orderedComponents_[i];
    if (c->firstFrameDone_ && !c->destroyPending_ && c->object().activeInHierarchy()) c->Step();
  }
}

template <class Hook>
void World::ForEachLiveComponent(const Hook& hook) {
  // Components a hook adds wait for the next notice; those it destroys stay listed until the
  // frame's flush, flagged.
  size_t count = orderedComponents_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = orderedComponents_[i];
    // MarkDestroy flags objects and not their components, so both flags are tested.
    if (c->created_ && !c->destroyPending_ && !c->object().destroyPending_ && c->object().activeInHierarchy()) hook(*c);
  }
}

void World::NotifyApplicationQuit() {
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void World::NotifyApplicationPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

// ---------------------------------------------------------------- destruction

void World::MarkDestroy(GameObject& object) {
  if (object.destroyPending_) return;
  // The whole subtree is flagged but only its root is queued, so a later request for a flagged
  // descendant adds nothing.
  PreOrder(object, [](GameObject& o) { o.destroyPending_ = true; });
  destroyQueue_.push_back(&object);
}

void World::Destroy(GameObject* object) {
  if (object) MarkDestroy(*object);
}

void World::Destroy(GameObject* object, double delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0) return Destroy(object);
  // Due in scaled time: a 2 second delay asked for at time 10 ends at 12, which takes 4 real
  // seconds at a time scale of 0.5 and never comes while the scale is 0.
  delayedDestroys_.push_back({object, time_.time + delaySeconds});
}

void World::DestroyComponent(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.push_back(component);
}

void World::RunDelayedDestroys() {
  // The tolerance absorbs rounding in the summed time: ten steps of 0.1 add up to slightly less
  // than 1.0, yet a destroy due at 1.0 still happens on that frame.
  auto due = [&](const DelayedDestroy& d) { return time_.time >= d.due - 1e-9; };
  std::vector<ObjectRef> now;
  for (auto& d : delayedDestroys_)
    if (due(d)) now.push_back(d.target);
  // Also drops entries whose target has already been destroyed some other way.
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return due(d) || !d.target; });
  for (auto& ref : now) Destroy(ref.get());
}

// Runs the destroy hooks of the whole tree, parents first, before freeing any of it, so a hook can
// still reach its parent and children.
void World::DestroyNow(GameObject& root) {
  std::vector<GameObject*> order;
  PreOrder(root, [&](GameObject& o) { order.push_back(&o); });
  for (GameObject* o : order) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      scheduler_.Forget(c);
      for (auto& s : systems_) s->OnComponentDestroyed(c);
      // A component that was never active had no OnCreate and so gets no OnDestroyed.
      if (c.created_) c.OnDestroyed();
    }
    for (auto& s : systems_) s->OnObjectDestroyed(*o);
  }
  // Detaching comes before the release, or a surviving parent would keep a pointer to freed
  // memory.
  if (root.parent_) std::erase(root.parent_->children_, &root);
  root.parent_ = nullptr;
  ReleaseObject(root);
  // Finds made by later destroy hooks must not meet freed objects.
  CompactLists();
}

void World::ReleaseObject(GameObject& object) {
  for (auto* child : object.children_) ReleaseObject(*child);
  for (auto& c : object.components_) {
    // Only the address is kept, for comparison in CompactLists; it is never followed.
    released_.insert(c.get());
    index_.NoteReleased(*c);
    componentSlots_[c->id_.index] = {};
    freeComponentSlots_.push_back(c->id_.index);
  }
  released_.insert(&object);
  // Copied out because the id is freed together with the object below.
  uint32_t index = object.id_.index;
  // Zeroed before the object is freed, so handles to it already read absent while its destructor
  // runs.
  objectSlots_[index].serial = 0;
  objectSlots_[index].object.reset();
  freeObjectSlots_.push_back(index);
}

// Removes a whole released tree in one pass over each list. It must run before anything new is
// created: a new object could receive a freed address and be struck off with the old ones.
void World::CompactLists() {
  if (released_.empty()) return;
  std::erase_if(ordered_, [&](GameObject* o) { return released_.count(o) != 0; });
  std::erase_if(orderedComponents_, [&](Component* c) { return released_.count(c) != 0; });
  index_.PurgeReleased(released_);
  released_.clear();
}

void World::FlushDestroyed() {
  // Destroy hooks may queue further destroys, so this repeats until both queues stay empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    // Single components come before whole objects, while their owners still exist to be asked.
    for (Component* c : components) {
      ObjectRef owner(&c->object());
      if (!owner || c->object().destroyPending_) continue;  // goes with its object
      scheduler_.Forget(*c);
      for (auto& s : systems_) s->OnComponentDestroyed(*c);
      if (c->created_) c->OnDestroyed();
      auto& list = c->object().components_;
      componentSlots_[c->id_.index] = {};
      freeComponentSlots_.push_back(c->id_.index);
      std::erase(orderedComponents_, c);
      index_.Remove(*c);
      // This frees the component, so it comes after its slot, list and index entries are gone.
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    auto roots = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Turned into handles before the first DestroyNow, because destroying one root may free
    // another in the same list.
    std::vector<ObjectRef> refs(roots.begin(), roots.end());
    for (auto& ref : refs) {
      GameObject* o = ref.get();
      // A child queued after its parent is already gone with it.
      if (o) DestroyNow(*o);
    }
  }
}

// ---------------------------------------------------------------- finds

GameObject* World::FindWithTag(std::string_view tag) const {
  for (GameObject* o : ordered_)
    if (!o->inBatch_ && o->tag_ == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : ordered_)
    if (!o->inBatch_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o);
  return out;
}

GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
  for (GameObject* o : ordered_)
    if (!o->inBatch_ && o->name_ == name && (includeInactive || o->activeInHierarchy())) return o;
  return nullptr;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (GameObject* o : ordered_)
    if (!o->inBatch_ && !o->parent_) out.push_back(o);
  return out;
}

// For "Hud/Bar/Fill" the root must be named "Hud" and its Find gets "Bar/Fill". If that fails, the
// next root of the same name is tried.
GameObject* World::FindPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* root : Roots()) {
    if (root->name_ != first) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// ---------------------------------------------------------------- messages

bool World::SendMessage(GameObject& object, std::string_view method) {
  bool handled = false;
  std::vector<Handle<Component>> targets;
  for (auto& c : object.components_) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get()) handled |= c->CallMethod(method);
  return handled;
}

void World::SendMessageToTag(std::string_view tag, std::string_view method) {
  std::vector<ObjectRef> targets;
  // Targets are fixed before the first call: objects that gain the tag during the round are left
  // out.
  for (GameObject* o : FindAllWithTag(tag)) targets.emplace_back(o);
  for (auto& ref : targets)
    if (GameObject* o = ref.get()) SendMessage(*o, method);
}

// ---------------------------------------------------------------- templates and scenes

bool World::HasTemplate(std::string_view templateName) { return sceneData_.Template(templateName) != nullptr; }

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent) {
  return InstantiateAt(templateName, std::nullopt, parent);
}

GameObject* World::Instantiate(std::string_view templateName, Vec3 position, GameObject* parent) {
  return InstantiateAt(templateName, position, parent);
}

GameObject* World::InstantiateAt(std::string_view templateName, std::optional<Vec3> position, GameObject* parent) {
  const ObjectSpec* spec = sceneData_.Template(templateName);
  if (!spec) return nullptr;
  std::string error;
  auto roots = sceneData_.Build({spec}, parent, error);
  if (roots.empty()) {
    LogError("template " + std::string(templateName) + " could not be built: " + error);
    return nullptr;
  }
  GameObject* root = roots.front();
  // Placed before the create hooks run, so OnCreate already sees the requested position.
  if (position) root->SetPosition(*position);
  PreOrder(*root, [](GameObject& o) { o.inBatch_ = false; });
  RunCreateHooks(*root);
  return root;
}

std::optional<std::string> World::ReadData(std::string_view relativePath) const {
  return dataReader_ ? dataReader_(relativePath) : std::nullopt;
}

// Only one request is kept: a second call in the same frame replaces the first.
void World::LoadScene(std::string_view name) { pendingScene_ = std::string(name); }

bool World::LoadSceneNow(std::string_view name) { return PerformSceneLoad(std::string(name)); }

void World::OnSceneLoaded(Component& owner, std::function<void(const std::string&)> callback) {
  sceneLoadedListeners_.push_back({&owner, std::move(callback)});
}

bool World::PerformSceneLoad(const std::string& name) {
  const std::vector<ObjectSpec>* specs = sceneData_.Scene(name);
  if (!specs) return false;
  std::vector<const ObjectSpec*> list;
  for (auto& s : *specs) list.push_back(&s);
  std::string error;
  auto roots = sceneData_.Build(list, nullptr, error);
  // The error text decides, not the number of roots, so a scene without objects still loads.
  if (!error.empty()) {
    LogError("scene " + name + " could not be built: " + error);
    return false;
  }
  // The new scene is built aside (invisible to finds) so a bad scene changes nothing.
  for (GameObject* old : Roots())
    if (!old->survivesLoads()) MarkDestroy(*old);
  // Old objects are gone before the new ones become visible, and their destroy hooks still read
  // the old scene's name.
  FlushDestroyed();
  // The new scene's create hooks already see its name as the current scene.
  sceneName_ = name;
  std::vector<ObjectRef> refs(roots.begin(), roots.end());
  // All roots are revealed before the first create hook runs, so a hook in the first root can find
  // objects in the last.
  for (auto& r : refs)
    if (r) PreOrder(*r, [](GameObject& o) { o.inBatch_ = false; });
  for (auto& r : refs)
    if (r) RunCreateHooks(*r);
  std::erase_if(sceneLoadedListeners_, [](const SceneLoadedListener& l) { return !l.owner; });
  // Copied because a callback may register another listener. One registered in the new scene's
  // create hooks is already included and is told of this load.
  auto listeners = sceneLoadedListeners_;
  for (auto& l : listeners)
    if (l.owner) l.callback(name);
  return true;
}

// ---------------------------------------------------------------- the frame

void World::RunFrame(double unscaledDt) {
  time_.frameCount++;
  time_.unscaledDeltaTime = unscaledDt;
  time_.unscaledTime += unscaledDt;
  // With a scale of 0.5, a frame of 0.016 s advances time by 0.008 and unscaledTime by 0.016.
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.time += time_.deltaTime;

  // No system may be added from inside these loops, since growing systems_ would invalidate their
  // iterators.
  for (auto& s : systems_) s->PollInput(*this);
  RunFirstFrameHooks();
  for (auto& s : systems_) s->DetectTriggers(*this);
  StepComponents();
  // Runs ahead of the flush, so objects whose delay has ended leave within this frame.
  RunDelayedDestroys();
  scheduler_.RunDue(*this);
  for (auto& s : systems_) s->UpdateTweens(*this);
  for (auto& s : systems_) s->UpdateAnimators(*this);
  FlushDestroyed();
  if (pendingScene_) {
    std::string name = std::move(*pendingScene_);
    // Reset before the load, so that a LoadScene made by the new scene's hooks is kept for the
    // next frame.
    pendingScene_.reset();
    PerformSceneLoad(name);
  }
  // Rendering follows the scene change, so a new scene is drawn in this frame although its
  // OnFirstFrame hooks wait for the next.
  for (auto& s : systems_) s->Render(*this);
}

}  // namespace eng
