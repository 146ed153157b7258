#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/render/png_codec.h"
#include "sdl/support/run_ripplesong.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDemoData = fs::path(RS_SDL_TEST_DIR) / "data";

using test::Brightness;
using test::Outcome;
using test::ReadPng;
using test::Ripplesong;
using test::TempPng;

struct CommandLineCase {
  std::vector<std::string> args;
  int exitCode;
  const char* saysSomething;  // a piece of the output
};

TEST(Ripplesong, CommandLineOutcomes) {
  const std::string demo = kDemoData.string();
  const CommandLineCase cases[] = {
      {{"--help"}, 0, "--screenshot"},
      {{"--version"}, 0, "0.1.0"},
      {{"--bogus"}, 2, "bogus"},
      {{"--frames", "0"}, 2, "--frames"},
      {{"--frames", "many"}, 2, "--frames"},
      {{"--platform", "windows"}, 2, "--platform"},
      {{"--lang", "fr"}, 2, "--lang"},
      {{"--windowed", "--fullscreen"}, 2, "excludes"},
      {{"--set", "novalue"}, 2, "key=value"},
      {{"--headless", "--frames", "1", "--data-dir", demo, "--set", "fontSize=12"}, 2, "fontSize"},
      {{"--lang", "en_US"}, 2, "--lang"},
      {{"--lang", "zh"}, 2, "--lang"},
      {{"--headless", "--frames", "1", "--data-dir", demo, "--lang", "zh_TW"}, 0, "first frame shown"},
      {{"--data-dir", "/nonexistent/data"}, 3, "/nonexistent/data"},
      {{"--headless", "--data-dir", demo, "--set", "startScene=Missing"}, 3, "Missing"},
      {{"--headless", "--data-dir", demo, "--set", "startScene=../../etc/passwd"}, 3, "start scene"},
      {{"--headless", "--frames", "1", "--data-dir", demo, "--set", "gameName=../../etc"}, 0, "keeping ripplesong"},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    Outcome run = Ripplesong(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.saysSomething), std::string::npos) << run.output;
  }
}

int CountLines(const std::string& text, const std::string& prefix) {
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (text.compare(at, prefix.size(), prefix) == 0) ++count;
    at = end + 1;
  }
  return count;
}

// Without a window there is no game; without a sound device the game plays on silently, saying
// so once.
TEST(Ripplesong, NoWindowExitsWithFourAndNoSoundDevicePlaysSilently) {
  const std::string demo = kDemoData.string();
  const std::vector<std::string> args = {"--windowed", "--frames", "30", "--data-dir", demo};
  Outcome noDisplay = Ripplesong(args, "DISPLAY=:65000 SDL_VIDEODRIVER=x11");
  EXPECT_EQ(noDisplay.exitCode, 4) << noDisplay.output;
  Outcome noSound = Ripplesong(args, "SDL_AUDIODRIVER=nosuchdriver");
  EXPECT_EQ(noSound.exitCode, 0) << noSound.output;
  EXPECT_EQ(CountLines(noSound.output, "warning:"), 1) << noSound.output;
  EXPECT_EQ(CountLines(noSound.output, "error:"), 0) << noSound.output;
  EXPECT_NE(noSound.output.find("playing silently"), std::string::npos) << noSound.output;
}

// The demo stage: four nodes and a ripple of radius 3.2 round the origin, seen by a camera of
// half-height 5, under a title text.
void ExpectDemoStage(const eng::RgbImage& image) {
  ASSERT_FALSE(image.empty());
  const float ppu = static_cast<float>(image.height) / 10;
  auto toScreen = [&](float x, float y) {
    return std::pair{static_cast<int>(static_cast<float>(image.width / 2) + x * ppu), static_cast<int>(static_cast<float>(image.height / 2) - y * ppu)};
  };
  const int background = Brightness(image, 5, image.height - 5);
  EXPECT_LT(background, 40);
  const std::pair<float, float> nodes[] = {{-4, 1.5f}, {-1, -2}, {2.5f, 2}, {5, -1.5f}};
  for (auto [x, y] : nodes) {
    auto [sx, sy] = toScreen(x, y);
    EXPECT_GT(Brightness(image, sx, sy), 200) << "node at " << x << "," << y;
  }
  // The ripple's front crosses the positive x axis at 3.2 - 0.03.
  auto [rx, ry] = toScreen(3.17f, 0);
  int ring = 0;
  for (int dx = -3; dx <= 3; ++dx) ring = std::max(ring, Brightness(image, rx + dx, ry));
  EXPECT_GT(ring, background + 60);
  // Inside the ripple, away from nodes, the water stays dark.
  auto [cx, cy] = toScreen(0.6f, 0.6f);
  EXPECT_LT(Brightness(image, cx, cy), background + 25);
  // Some title text near the top centre.
  std::set<int> levels;
  for (int x = image.width / 3; x < image.width * 2 / 3; ++x)
    for (int y = 0; y < image.height / 6; ++y) levels.insert(Brightness(image, x, y) / 16);
  EXPECT_GT(levels.size(), 4u);
}

TEST(Ripplesong, WindowShowsTheStageAndWritesItsScreenshot) {
  fs::path shot = TempPng("rs_window");
  Outcome run = Ripplesong({"--windowed", "--frames", "20", "--data-dir", kDemoData.string(), "--screenshot", shot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("first frame shown"), std::string::npos);
  ExpectDemoStage(ReadPng(shot));
  fs::remove(shot);
}

// A headless run keeps its preferences in memory: tools and tests never touch a player's folder.
TEST(Ripplesong, HeadlessRunsTheSameStageAndLeavesThePlayersFolderAlone) {
  fs::path shot = TempPng("rs_headless");
  const fs::path home = test::TempPath("rs_headless_home", "");
  fs::create_directories(home);
  Outcome run = Ripplesong({"--headless", "--frames", "3", "--data-dir", kDemoData.string(), "--screenshot", shot.string()},
                           "XDG_DATA_HOME=" + test::Quoted(home.string()));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The software rasteriser draws the same stage and the same title glyphs as the window.
  ExpectDemoStage(ReadPng(shot));
  EXPECT_TRUE(fs::is_empty(home)) << "a headless run wrote into the player's data folder";
  fs::remove(shot);
  fs::remove_all(home);
}

TEST(Ripplesong, ShippedStartSceneRenders) {
  fs::path shot = TempPng("rs_start");
  Outcome run = Ripplesong({"--windowed", "--frames", "30", "--screenshot", shot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  eng::RgbImage image = ReadPng(shot);
  ASSERT_FALSE(image.empty());
  std::set<int> levels;
  for (size_t i = 0; i < image.rgb.size(); i += 3 * 61) levels.insert(image.rgb[i] / 16);
  EXPECT_GT(levels.size(), 2u) << "the start scene drew one flat colour";
  fs::remove(shot);
}

// A shipped stage entered from the start scene shows its nodes, once their intro fade is over:
// bright points on dark water.
TEST(Ripplesong, EntersAShippedStageFromTheCommandLine) {
  for (const char* stage : {"Level01Water", "h001"}) {
    SCOPED_TRACE(stage);
    fs::path shot = TempPng("rs_stage");
    Outcome run = Ripplesong({"--headless", "--frames", "240", "--stage", stage, "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    eng::RgbImage image = ReadPng(shot);
    ASSERT_FALSE(image.empty());
    int bright = 0;
    for (int y = 0; y < image.height; y += 2)
      for (int x = 0; x < image.width; x += 2) bright += Brightness(image, x, y) > 180;
    EXPECT_GT(bright, 20) << "no node drawn";
    EXPECT_LT(bright, image.width * image.height / 40) << "the picture is not mostly dark water";
    fs::remove(shot);
  }
}

// Only the stages of the game's lists are stages: the start scene, the scenes the stages are
// built in and unknown names are refused with the list; a stage whose scene fails to build ends
// the run the same way.
TEST(Ripplesong, NoStageOrAStageThatDoesNotBuildExitsWithThree) {
  for (const char* bad : {"NoSuchStage", "h999", "../LevelMain", "LevelMain", "OfficialScene", "EditorToScenes"}) {
    SCOPED_TRACE(bad);
    Outcome run = Ripplesong({"--headless", "--frames", "3", "--stage", bad});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    for (const char* stage : {"Level01Water", "Hidden08Snow", "h008"})
      EXPECT_NE(run.output.find(stage), std::string::npos) << "the refusal lists the stages: " << run.output;
  }
  const fs::path data = fs::temp_directory_path() / ("rs_broken_stage_" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::copy(RS_TEST_DATA_DIR, data, fs::copy_options::recursive);
  {
    std::ifstream in(data / "scenes" / "Level01Water.json");
    std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string known = "\"type\": \"NodeSound\"";
    ASSERT_NE(scene.find(known), std::string::npos);
    scene.replace(scene.find(known), known.size(), "\"type\": \"NoSuchComponent\"");
    std::ofstream(data / "scenes" / "Level01Water.json") << scene;
  }
  Outcome run = Ripplesong({"--headless", "--frames", "5", "--data-dir", data.string(), "--stage", "Level01Water"});
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("scene Level01Water is bad"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("NoSuchComponent"), std::string::npos) << run.output;
  fs::remove_all(data);
}

// A caption in each language on its panel: the headless picture shows the words, row by row.
TEST(Ripplesong, HeadlessScreenshotsShowTextInEveryLanguage) {
  fs::path shot = TempPng("rs_languages");
  Outcome run = Ripplesong({"--headless", "--frames", "2", "--data-dir", kDemoData.string(), "--set", "startScene=Languages",
                            "--screenshot", shot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  eng::RgbImage image = ReadPng(shot);
  ASSERT_EQ(image.height, 1080);
  std::vector<std::vector<uint8_t>> rows;
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    // Panel i spans canvas y 900 - 240 i ± 100 from the top; its caption sits 20 px inside.
    const int top = 80 + 240 * row + 20, bottom = top + 160;
    int ink = 0;
    std::vector<uint8_t> pixels;
    for (int y = top; y < bottom; ++y)
      for (int x = 250; x < 1670; ++x) {
        ink += Brightness(image, x, y) > 150;
        pixels.push_back(static_cast<uint8_t>(Brightness(image, x, y)));
      }
    EXPECT_GT(ink, 8000) << "glyphs, not a blank panel";
    EXPECT_LT(ink, 1420 * 160 / 3) << "glyphs, not bars";
    rows.push_back(pixels);
  }
  EXPECT_NE(rows[0], rows[1]) << "simplified and traditional Chinese differ";
  fs::remove(shot);
}

}  // namespace
