/*
 * Looks up every entry of kWaitedUiStates in the shipped animation data: its scope names the
 * controller file to parse, and its name must be a state on the first layer that does not loop,
 * has no end transition and runs at a positive speed.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/anim/animation_controller.h"
#include "platform/anim/controller_parser.h"
#include "platform/json/json.h"
#include "support/screens_game.h"
#include "ui/data_names.h"

namespace game {
namespace {

TEST(WaitedStates, EveryStateAScreenWaitsForHoldsAtItsEndInTheShippedControllers) {
  for (const DataName& waited : kWaitedUiStates) {
    const std::string controller(waited.scope);
    std::ifstream in(ui_test::ShippedData() / "animations" / (controller + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    eng::Json doc;
    eng::AnimationController parsed;
    std::string error;
    // The && keeps ParseController away from a document that failed to parse. ASSERT leaves the
    // whole test, so entries after a broken controller are not checked.
    ASSERT_TRUE(eng::ParseJson(text.str(), doc, error) && eng::ParseController(doc, parsed, error))
        << controller << ": " << error;
    ASSERT_FALSE(parsed.layers.empty()) << controller;
    const eng::AnimLayer& layer = parsed.layers.front();
    const int index = layer.FindState(waited.name);
    ASSERT_GE(index, 0) << waited.name << " is not on layer 0 of " << controller;
    const eng::AnimState& state = layer.states[static_cast<std::size_t>(index)];
    EXPECT_FALSE(state.loop) << waited.name;
    EXPECT_EQ(state.endTransition, -1) << waited.name << " moves on at its end";
    EXPECT_GT(state.speed, 0) << waited.name;
  }
}

}  // namespace
}  // namespace game
