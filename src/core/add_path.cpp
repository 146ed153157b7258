#include "core/add_path.h"

#include "platform/component_type.h"

RS_REGISTER_COMPONENT(AddPath, "AddPath") {}
