#include "ui/panel_level.h"

#include "platform/component_type.h"

RS_REGISTER_COMPONENT(game::PanelLevel, "PanelLevel") {}
