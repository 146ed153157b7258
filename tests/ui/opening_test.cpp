// The opening clip gives the title up whether it plays out, cannot play or never ends.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/video/video_service.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/manager_ui.h"
#include "ui/panel_play_flash.h"

namespace game {
namespace {

// A clip that plays for `length` seconds, or fails, or never ends (length < 0).
class ScriptedClip : public eng::VideoService {
 public:
  ScriptedClip(double length, bool fails) : length_(length), fails_(fails) {}
  void Play(const std::filesystem::path&) override { state_ = fails_ ? eng::VideoState::Failed : eng::VideoState::Playing; }
  void Stop() override { state_ = eng::VideoState::Idle; }
  bool Advance(double seconds) override {
    if (state_ != eng::VideoState::Playing) return false;
    played_ += seconds;
    if (length_ >= 0 && played_ >= length_) state_ = eng::VideoState::Ended;
    return true;
  }
  eng::VideoState state() const override { return state_; }
  std::string PictureName() const override { return {}; }

 private:
  double length_;
  bool fails_;
  double played_ = 0;
  eng::VideoState state_ = eng::VideoState::Idle;
};

TEST(OpeningTest, TheTitleIsReleasedWhenTheClipEndsFailsOrRunsPastItsTimeOut) {
  struct Case {
    const char* what;
    double length;
    bool fails;
    double releasedBy;  // seconds after the launch, within a frame or two
  };
  const Case cases[] = {
      {"played out", 3, false, 3 + 1.6},
      {"cannot play", 0, true, 1.6},
      {"never ends", -1, false, 8 + 1.6},
  };
  for (const Case& c : cases) {
    ScriptedClip clip(c.length, c.fails);
    eng::SetVideoService(&clip);
    ui_test::ScreensGame game;
    game.Start();
    eng::Animator* title = game.ui().GetpanelMenu()->GetComponent<eng::Animator>();
    game.run.AdvanceSeconds(c.releasedBy - 0.1);
    EXPECT_EQ(title->speed, 0) << c.what << ": held until then";
    game.run.AdvanceSeconds(0.2);
    EXPECT_EQ(title->speed, 1) << c.what;
    EXPECT_TRUE(game.world().FindAllOf<PanelPlayFlash>(true).empty()) << c.what << ": the clip's layer has gone";
    eng::SetVideoService(nullptr);
  }
}

}  // namespace
}  // namespace game
