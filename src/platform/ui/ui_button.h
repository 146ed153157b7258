#pragma once
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/ui/ui_call.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_listeners.h"

namespace eng {

// Clicks run the data-defined calls first, then the listeners added by code.
class UiButton : public Component, public UiClickHandler {
 public:
  bool interactable = true;
  std::vector<UiCall> onClick;

  void AddListener(std::function<void()> callback) { listeners_.Add(std::move(callback)); }
  void AddListener(Component& owner, std::function<void()> callback) { listeners_.Add(owner, std::move(callback)); }
  void RemoveAllListeners() { listeners_.Clear(); }

  void OnUiClick(const UiPointerEvent& event) override;

 private:
  UiListeners<> listeners_;
};

}  // namespace eng
