#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/component_index.h"
#include "platform/frame_time.h"
#include "platform/object.h"
#include "platform/scene_data.h"
#include "platform/scheduler.h"
#include "platform/world_system.h"

namespace eng {

// Owns every object, runs the fixed frame order and loads scenes. The live world made last is
// the current one; game code reaches it through World::Current(). Worlds may be destroyed in
// any order: a destroyed world leaves the current stack, and its handles read absent.
class World {
 public:
  using DataReader = std::function<std::optional<std::string>(std::string_view relativePath)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // --- systems
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systemsByType_[typeid(T)] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- time and frame
  const FrameTime& time() const { return time_; }
  void SetTimeScale(double scale) { time_.timeScale = scale; }
  // Runs one frame in the fixed order with the given real frame duration.
  void RunFrame(double unscaledDt);
  // The time stamped on sounds started now: the frame's time, or a contact's exact moment
  // while that contact is dispatched.
  double soundStampTime() const { return soundStamp_ ? *soundStamp_ : time_.time; }
  // The stamp is a moment learned of after it passed (a contact, a due note), not the frame.
  bool soundStampIsMoment() const { return soundStamp_.has_value(); }
  void SetSoundStampOverride(std::optional<double> stamp) { soundStamp_ = stamp; }

  // --- objects
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame (recursive); a repeated request changes nothing.
  void Destroy(GameObject* object);
  void Destroy(GameObject* object, double delaySeconds);
  void DestroyComponent(Component* component);
  // Instantiates a template from data/templates/<name>.json; nullptr (logged) on failure.
  GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view templateName, Vec3 position, GameObject* parent = nullptr);
  bool HasTemplate(std::string_view templateName);

  // --- finds, in creation order
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  bool ExistsTag(std::string_view tag) const { return FindWithTag(tag) != nullptr; }
  GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
  // "Root/Child/Leaf" from a root object; inactive objects included.
  GameObject* FindPath(std::string_view path) const;
  std::vector<GameObject*> Roots() const;
  const std::vector<GameObject*>& AllObjects() const { return ordered_; }
  // Cost the number of components that are a T, not the number in the world.
  template <class T>
  std::vector<T*> FindAllOf(bool includeInactive = false) const {
    std::vector<T*> out;
    index_.ForEach<T>([&](const Component& c, T* t) {
      if (Findable(c, includeInactive)) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* FindFirstOf(bool includeInactive = false) const {
    T* found = nullptr;
    index_.ForEach<T>([&](const Component& c, T* t) {
      if (Findable(c, includeInactive)) found = t;
      return found == nullptr;
    });
    return found;
  }

  // --- messages: calls the registered method on every component of every active object that
  // carries the tag; components without it ignore the message.
  void SendMessageToTag(std::string_view tag, std::string_view method);
  static bool SendMessage(GameObject& object, std::string_view method);

  // --- the application's life: every created component of an active object, in creation order
  void NotifyApplicationQuit();
  void NotifyApplicationPause(bool paused);

  // --- scenes
  void SetDataReader(DataReader reader) { dataReader_ = std::move(reader); }
  std::optional<std::string> ReadData(std::string_view relativePath) const;
  // Runs at the end of the current frame.
  void LoadScene(std::string_view name);
  // Outside a frame (start-up, tests): loads at once. False (logged) when the scene is bad.
  bool LoadSceneNow(std::string_view name);
  // Set before the loaded scene's create hooks run, so they see their own scene's name.
  const std::string& currentSceneName() const { return sceneName_; }
  // The callback dies with its owner.
  void OnSceneLoaded(Component& owner, std::function<void(const std::string&)> callback);

  Scheduler& scheduler() { return scheduler_; }
  SceneData& sceneData() { return sceneData_; }

  // Internal, for handles.
  GameObject* Resolve(SlotId id) const;
  Component* ResolveComponent(SlotId id) const;

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneData;

  struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint64_t serial = 0;
  };
  struct ComponentSlot {
    Component* component = nullptr;
    uint64_t serial = 0;
  };
  struct DelayedDestroy {
    ObjectRef target;
    double due;
  };
  struct SceneLoadedListener {
    Handle<Component> owner;
    std::function<void(const std::string&)> callback;
  };

  static bool Findable(const Component& c, bool includeInactive) {
    return !c.destroyPending_ && (includeInactive || c.object().activeInHierarchy());
  }
  GameObject* NewObject(std::string name, GameObject* parent);
  GameObject* InstantiateAt(std::string_view templateName, std::optional<Vec3> position, GameObject* parent);
  void Register(Component& component, GameObject& object, const ComponentType& type);
  // Hooks for a finished batch or a single added component.
  void RunCreateHooks(GameObject& root);
  void RunCreateHooks(Component& component);
  void ActivateTree(GameObject& object);
  void DeactivateTree(GameObject& object);
  void MarkDestroy(GameObject& object);
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void ReleaseObject(GameObject& object);
  void RunFirstFrameHooks();
  void StepComponents();
  template <class Hook>
  void ForEachLiveComponent(const Hook& hook);
  void RunDelayedDestroys();
  bool PerformSceneLoad(const std::string& name);
  void CompactLists();

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::map<std::type_index, WorldSystem*> systemsByType_;
  std::vector<ObjectSlot> objectSlots_;
  std::vector<uint32_t> freeObjectSlots_;
  std::vector<ComponentSlot> componentSlots_;
  std::vector<uint32_t> freeComponentSlots_;
  std::vector<GameObject*> ordered_;            // creation order
  std::vector<Component*> orderedComponents_;   // creation order
  ComponentIndex index_;
  std::vector<Handle<Component>> firstFramePending_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<SceneLoadedListener> sceneLoadedListeners_;
  Scheduler scheduler_;
  SceneData sceneData_;
  DataReader dataReader_;
  FrameTime time_;
  std::optional<double> soundStamp_;
  std::optional<std::string> pendingScene_;
  std::string sceneName_;
  std::unordered_set<const void*> released_;  // freed this flush, still listed
  uint32_t number_;  // in the registry of live worlds; carried by its handles
};

}  // namespace eng
