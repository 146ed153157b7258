/*
 * Registers TestScroller under the type name that the list templates' "ScrollView" objects use.
 */
#include "support/test_scroller.h"

#include "platform/component_type.h"

RS_REGISTER_COMPONENT(game::ui_test::TestScroller, "TestScroller") {}
