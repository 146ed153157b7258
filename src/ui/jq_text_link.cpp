/*
 * Hands the url field to the platform's opener on a click and keeps no other state.
 */
#include "ui/jq_text_link.h"

#include "platform/component_type.h"
#include "platform/url_opener.h"

namespace game {

void JqTextLink::OnClick() { eng::OpenUrl(url); }

RS_REGISTER_COMPONENT(JqTextLink, "JqTextLink") {
  t.Field("url", &JqTextLink::url);
  t.Method("OnClick", &JqTextLink::OnClick);
}

}  // namespace game
