#pragma once
#include "platform/component.h"

namespace game {

// The language picker (tag "PanelLanguage") opened from a pause panel: four buttons that store
// the language code, after which every text on screen follows the new language at once.
class PanelLanguages : public eng::Component {
 public:
  void ChangeToChS() { Choose(1); }
  void ChangeToChT() { Choose(2); }
  void ChangeToEn() { Choose(3); }
  void ChangeToJp() { Choose(4); }
  // The pause panel that opened the picker shows again; the picker goes.
  void Close();

 private:
  void Choose(int code);
};

}  // namespace game
