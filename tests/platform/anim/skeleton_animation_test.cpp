/*
 * Drives one SkeletonAnimation through World frames and reads its bones back as local transforms.
 * The fixture serves kSway from memory as a JSON controller file, and Figure() builds and loads a
 * small scene around the component with the fields a test passes in. AnimatorSystem joins the
 * world before any scene loads. The resting arm and head differ from every pose in kSway, so a
 * bone's value alone tells whether the loop or the rest pose is in force.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/animator_system.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/memory_data.h"

namespace eng {
namespace {

// A figure: a body with an arm that swings up and back each second, and a head that nods.
constexpr const char* kSway = R"({"layers": [{"states": [
    {"name": "Idle", "length": 2, "loop": false, "tracks": []},
    {"name": "Sway", "length": 1, "loop": true, "tracks": [
      {"path": "Body/Arm", "property": "position", "keys": [{"time": 0, "value": [1, 0, 0]}, {"time": 0.5, "value": [1, 2, 0]}, {"time": 1, "value": [1, 0, 0]}]},
      {"path": "Body/Head", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [1, 0.5, 1]}, {"time": 1, "value": [1, 1, 1]}]}]}]}]})";

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddSystem(std::make_unique<AnimatorSystem>());
    data.Install(world);
    data.files["animations/figure.json"] = kSway;
  }
  // The figure with its arm resting at (3, -1, 0) and its head at scale 2.
  SkeletonAnimation* Figure(const std::string& fields) {
    // The counter goes up before its first use, so scenes are called Figure1, Figure2 and so on. A
    // test can call this repeatedly and each load gets its own scene; the load below must read the
    // counter without raising it again.
    data.Scene("Figure" + std::to_string(++scenes_), R"([{"name": "Figure", "components": [{"type": "SkeletonAnimation", )" + fields +
                                                         R"(}], "children": [{"name": "Body", "children": [
        {"name": "Arm", "position": [3, -1, 0]}, {"name": "Head", "scale": [2, 2, 2]}]}]}])");
    if (!world.LoadSceneNow("Figure" + std::to_string(scenes_))) return nullptr;
    return world.FindPath("Figure")->GetComponent<SkeletonAnimation>();
  }
  // Looked up by path on each call, so after another Figure() the value comes from the scene
  // loaded last. The result is dereferenced unchecked, so a figure must be loaded first.
  Vec3 Arm() { return world.FindPath("Figure/Body/Arm")->localPosition(); }
  Vec3 Head() { return world.FindPath("Figure/Body/Head")->localScale(); }
  // Steps of 0.125 s are exact in binary, and eight of them make one Sway loop. That is why poses
  // and loop times can be compared for equality.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(0.125);
  }

  World world;
  test::MemoryData data;

 private:
  int scenes_ = 0;
};

TEST_F(SkeletonTest, LoopsThePoseWhilePlayingAndHoldsTheRestPoseWhenSwitchedOff) {
  SkeletonAnimation* skeleton = Figure(R"("controller": "figure", "state": "Sway")");
  ASSERT_NE(skeleton, nullptr);
  EXPECT_TRUE(skeleton->IsPlaying());
  EXPECT_EQ(Arm(), (Vec3{1, 0, 0})) << "the loop's first pose applies at once";
  // Four frames reach 0.5 s, the middle key of both tracks.
  Frames(4);
  EXPECT_EQ(Arm(), (Vec3{1, 2, 0}));
  EXPECT_EQ(Head(), (Vec3{1, 0.5f, 1}));
  // Fourteen frames in all wrap to 0.75, halfway between the keys at 0.5 (y = 2) and 1 (y = 0),
  // hence y = 1.
  Frames(10);  // 1.75 s: round the loop again
  EXPECT_DOUBLE_EQ(skeleton->LoopTime(), 0.75);
  EXPECT_EQ(Arm(), (Vec3{1, 1, 0}));

  skeleton->SetPlaying(false);
  EXPECT_FALSE(skeleton->IsPlaying());
  EXPECT_EQ(Arm(), (Vec3{3, -1, 0})) << "back in the rest pose at once";
  EXPECT_EQ(Head(), (Vec3{2, 2, 2}));
  Frames(5);
  EXPECT_EQ(Arm(), (Vec3{3, -1, 0})) << "and held there";

  skeleton->SetPlaying(true);
  EXPECT_EQ(Arm(), (Vec3{1, 0, 0})) << "playing again starts the loop over";
  // At 0.25 s the arm is halfway from y = 0 to y = 2. Had the loop resumed from 0.75 instead, it
  // would be back at y = 0 here.
  Frames(2);
  EXPECT_EQ(Arm(), (Vec3{1, 1, 0}));
}

TEST_F(SkeletonTest, StartsAtRestWhenDataSaysSoAndFreezesWhileInactive) {
  SkeletonAnimation* skeleton = Figure(R"("controller": "figure", "state": "Sway", "playing": false)");
  ASSERT_NE(skeleton, nullptr);
  Frames(3);
  EXPECT_EQ(Arm(), (Vec3{3, -1, 0}));
  skeleton->SetPlaying(true);
  Frames(2);
  skeleton->object().SetActive(false);
  // Four counted frames would have taken the loop time from 0.25 to 0.75.
  Frames(4);
  skeleton->object().SetActive(true);
  EXPECT_DOUBLE_EQ(skeleton->LoopTime(), 0.25) << "an inactive figure does not move on";
}

TEST_F(SkeletonTest, AnimationsThatAreNoLoopingBonePoseAreRefusedWithOneLine) {
  data.files["animations/looks.json"] = R"({"layers": [{"states": [{"name": "Glow", "length": 1, "loop": true, "tracks": [
      {"path": "Body/Head", "property": "alpha", "keys": [{"time": 0, "value": 1}]}]}]}]})";
  data.files["animations/self.json"] = R"({"layers": [{"states": [{"name": "Bob", "length": 1, "loop": true, "tracks": [
      {"path": "", "property": "position", "keys": [{"time": 0, "value": [0, 1, 0]}]}]}]}]})";
  const char* refused[] = {
      R"("controller": "figure", "state": "Idle")",  // does not loop
      R"("controller": "figure", "state": "Dance")",  // no such state
      R"("controller": "looks")",                     // not a bone pose
      R"("controller": "self")",                      // moves the figure itself, not a bone
      R"("controller": "absent")",                    // no file
  };
  for (const char* fields : refused) {
    // Created before the figure loads, so messages from loading count too, and renewed for each
    // case so the count starts at zero.
    test::LogLines log;
    SkeletonAnimation* skeleton = Figure(fields);
    // A refused animation does not fail the scene: the component still exists and simply is not
    // playing.
    ASSERT_NE(skeleton, nullptr) << fields;
    EXPECT_FALSE(skeleton->IsPlaying()) << fields;
    Frames(3);
    EXPECT_EQ(Arm(), (Vec3{3, -1, 0})) << fields;
    EXPECT_EQ(log.errors.size() + log.warnings.size(), 1u) << fields;
    // Switching off and on must not start a refused animation. This comes after the log check, so
    // whatever the toggle logs is not counted.
    skeleton->SetPlaying(false);
    skeleton->SetPlaying(true);
    EXPECT_EQ(Arm(), (Vec3{3, -1, 0})) << fields;
  }
}

}  // namespace
}  // namespace eng
