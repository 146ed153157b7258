#include "ui/panel_languages.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/language_follower.h"
#include "ui/screen_helpers.h"

namespace game {

void PanelLanguages::Choose(int code) {
  StoreLanguage(code);
  FollowLanguageEverywhere(world());
  Close();
}

void PanelLanguages::Close() {
  // The picker opens from either pause panel; the one that hid itself for it shows again.
  for (std::string_view tag : {tags::kPanelStop, tags::kPanelGameStop}) SetGroupAlpha(world().FindWithTag(tag), 1);
  world().Destroy(&object());
}

RS_REGISTER_COMPONENT(PanelLanguages, "PanelLanguages") {
  t.Method("ChangeToChS", &PanelLanguages::ChangeToChS);
  t.Method("ChangeToChT", &PanelLanguages::ChangeToChT);
  t.Method("ChangeToEn", &PanelLanguages::ChangeToEn);
  t.Method("ChangeToJp", &PanelLanguages::ChangeToJp);
  t.Method("Close", &PanelLanguages::Close);
}

}  // namespace game
