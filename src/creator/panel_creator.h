#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"

namespace game {

// The level creator's board. It names a board only while the creator is open.
class PanelCreator : public eng::Component {
 public:
  static PanelCreator* Instance() { return instance_.get(); }

  bool isRefreshing = false;  // the board was cleared; a test run clears it again
  bool isPlaying = false;     // a test run is under way
  int Degree = 1;
  // Ripples a reflector absorbed while the board was open; the board's clearing destroys them.
  std::vector<eng::ObjectRef> allFalseLumo;
  eng::ObjectRef thiswave;          // the answer marker (tag "EditorWave"), or none
  eng::TemplateRef InterfereLine;   // the line from a movable node to its ghost

  // 1, 2, 3 show "正常", "中等", "疯狂" on "ScenePanel/Degree"; other values change no label.
  void SetDegree(int degree);
  void SetSceneName(const std::string& name);
  void ResetIsPlaying() { isPlaying = false; }

  void OnCreate() override;

 private:
  static inline eng::Handle<PanelCreator> instance_;
};

}  // namespace game
