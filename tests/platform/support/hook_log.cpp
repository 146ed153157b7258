/*
 * Registers Recorder under its name with its label and Ping.
 */
#include "support/hook_log.h"

#include "platform/component_type.h"

using eng::test::Recorder;

RS_REGISTER_COMPONENT(Recorder, "Recorder") {
  t.Field("label", &Recorder::label);
  t.Method("Ping", &Recorder::Ping);
}
