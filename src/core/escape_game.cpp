/*
 * Handles the quit panel's answers: one ends the program, the other destroys the panel found by
 * its tag and clears isQuit.
 */
#include "core/escape_game.h"

#include "core/data_names.h"
#include "platform/component_type.h"
#include "platform/services.h"
#include "platform/world.h"

namespace game {

void EscapeGame::Escape() { eng::Quit(); }

void EscapeGame::No() {
  world().Destroy(world().FindWithTag(tags::kPanelEscape));
  isQuit = false;
}

RS_REGISTER_COMPONENT(EscapeGame, "EscapeGame") {
  t.Method("Escape", &EscapeGame::Escape);
  t.Method("No", &EscapeGame::No);
}

}  // namespace game
