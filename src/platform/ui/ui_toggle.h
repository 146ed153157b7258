#pragma once
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_call.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_listeners.h"

namespace eng {

// Toggles that name the same group are exclusive: turning one on turns the others off.
class UiToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  // false: a click never turns the group's last toggle off
};

// A click flips the toggle; its checkmark object is shown while it is on. A change runs the
// data-defined calls, then the listeners with the new value.
class UiToggle : public Component, public UiClickHandler {
 public:
  bool isOn = false;
  bool interactable = true;
  Handle<UiToggleGroup> group;
  ObjectRef checkmark;
  std::vector<UiCall> onValueChanged;

  void AddListener(std::function<void(bool)> callback) { listeners_.Add(std::move(callback)); }
  void AddListener(Component& owner, std::function<void(bool)> callback) { listeners_.Add(owner, std::move(callback)); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // Notifies only when the value changes.
  void SetIsOn(bool on);

  void OnCreate() override;
  void OnUiClick(const UiPointerEvent& event) override;

 private:
  void ShowCheckmark();
  UiListeners<bool> listeners_;
};

}  // namespace eng
