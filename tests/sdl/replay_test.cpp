/*
 * Plays scripted input into the real program, run as a separate process, and judges it by its exit
 * code, its log and the files it leaves. FindAnswer works out where and from which frame on the
 * shipped stage can be solved, WriteScript puts the matching steps in a temporary file, and
 * Ripplesong runs them for a fixed number of frames. Wins are read from the log, so those runs
 * pass --verbose. The account test also shares a folder with the program, named by an environment
 * variable. The last test covers scripts and options that must make the run fail.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_sounds.h"
#include "core/game_stage.h"
#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/sound/sound_system.h"
#include "platform/headless/headless_runtime.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/services.h"
#include "platform/storage/resources.h"
#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"
#include "native/tavi/tavi_adapter.h"
#include "platform/json/json.h"
#include "platform/storage/file_read.h"
#include "sdl/support/run_ripplesong.h"
#include "sdl/support/shipped_answer.h"

namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::ReadPng;
using test::Ripplesong;
using test::Answer;
using test::FindAnswer;
using test::LoggedAWin;
using test::Point;

constexpr const char* kStage = "Level01Water";

// The stream is a temporary that closes at the end of its statement, so the file is complete
// before another process reads it. The caller removes it.
fs::path WriteScript(const std::string& stem, const std::string& text) {
  fs::path file = test::TempPath(stem, ".txt");
  std::ofstream(file) << text;
  return file;
}



TEST(Replay, AScriptThatTapsTheAnswerWinsTheShippedStageAndPicturesAreWritten) {
  const Answer answer = FindAnswer(kStage);
  // The script, the pictures and the length of the run are all timed from this frame, so the test
  // stops here if it is not positive.
  ASSERT_GT(answer.startFrame, 0);
  // A second after the demonstration, so the listening is surely over.
  const long long tap = answer.startFrame + 60, end = tap + 900;
  // A script line is a frame number, an action and its target; a line starting with # is a
  // comment.
  const fs::path script = WriteScript("rs_replay_win", "# the answer of " + std::string(kStage) + "\n" +
                                                             std::to_string(tap) + " tap " + Point(answer.canvas) + "\n");
  const fs::path before = test::TempPng("rs_replay_before"), after = test::TempPng("rs_replay_after");
  // Frames count from 0, so end - 1 is the last one, and a picture asked for later would fail the
  // run. With a startFrame of 300 the tap comes at 360, the run ends after 1260 frames, and the
  // pictures show frames 359 and 1259.
  Outcome run = Ripplesong({"--headless", "--verbose", "--stage", kStage, "--input-script", script.string(), "--frames",
                            std::to_string(end), "--screenshot-at", std::to_string(tap - 1) + ":" + before.string(),
                            "--screenshot-at", std::to_string(end - 1) + ":" + after.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(LoggedAWin(run.output)) << run.output;
  eng::RgbImage first = ReadPng(before), last = ReadPng(after);
  ASSERT_EQ(first.width, 1920);
  ASSERT_EQ(first.height, 1080);
  ASSERT_EQ(last.width, 1920);
  EXPECT_NE(first.rgb, last.rgb) << "the ripple and the win show in the later picture";

  // The same script a long way from the answer loses: the tap's place is what wins.
  const eng::Vec2 far{1920 - answer.canvas.x, 1080 - answer.canvas.y};
  // `far` is the answer mirrored through the middle of the 1920 by 1080 canvas: (500, 300) becomes
  // (1420, 780). The frame of the tap stays the same, so its place is the one difference.
  const fs::path miss = WriteScript("rs_replay_miss", std::to_string(tap) + " tap " + Point(far) + "\n");
  Outcome lost = Ripplesong(
      {"--headless", "--verbose", "--stage", kStage, "--input-script", miss.string(), "--frames", std::to_string(end)});
  // Losing the stage is not a failure of the program, so the exit code is still 0.
  EXPECT_EQ(lost.exitCode, 0) << lost.output;
  EXPECT_FALSE(LoggedAWin(lost.output)) << lost.output;
  for (const fs::path& f : {script, miss, before, after}) fs::remove(f);
}

// The game signs in at launch with the login record an earlier run stored, a replayed win goes
// up to that account's cloud save, and no line of the run carries a token.
TEST(Replay, ATokenSignInAtLaunchThenAReplayedWinReachesTheAccountsCloudSave) {
  // The process id keeps test runs at the same time apart, and the removal below clears what an
  // earlier process with the same id may have left.
  const fs::path root = fs::temp_directory_path() / ("rs_account_replay_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  ::setenv(standin::kRootVariable, root.c_str(), 1);
  std::ofstream(root / "control.json") << R"({"account": "alice"})";
  ASSERT_EQ(tavi_abi::TaviAdapterControl(nullptr), TAVI_TRUE);
  tavi_abi::LoginOpt(2, 20);  // the earlier run's login on Kesto
  tavi_abi::TaviAdapterDrain();
  const auto record = eng::ReadWholeFile(root / "tavi" / "login_record.json");
  ASSERT_TRUE(record);
  const eng::Json login = eng::Json::parse(*record);
  // Gathers the platform key and each token value from the stored record, so the program's output
  // can be searched for them at the end.
  std::vector<std::string> secrets{login["pf_key"].get<std::string>()};
  for (const auto& token : login["token"]) secrets.push_back(token["value"].get<std::string>());

  const Answer answer = FindAnswer(kStage);
  ASSERT_GT(answer.startFrame, 0);
  const long long tap = answer.startFrame + 60, end = tap + 900;
  // The pause begins 30 frames before the tap and ends 20 before it, so the game is running again
  // when the tap comes, and the stage must still be won.
  const fs::path script = WriteScript("rs_replay_account", std::to_string(tap - 30) + " pause\n" +
                                                                std::to_string(tap - 20) + " resume\n" +
                                                                std::to_string(tap) + " tap " + Point(answer.canvas) + "\n");
  // The last argument gives the program the same root folder, where it finds the login record
  // written above.
  Outcome run = Ripplesong({"--headless", "--verbose", "--stage", kStage, "--input-script", script.string(), "--frames",
                            std::to_string(end)},
                           std::string(standin::kRootVariable) + "=" + test::Quoted(root.string()));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(LoggedAWin(run.output)) << run.output;
  // The save is filed under the account's open_id, which ties the win to the account that logged
  // in earlier.
  const auto save = eng::ReadWholeFile(root / "orin" / "cloud" / (login["open_id"].get<std::string>() + ".save"));
  ASSERT_TRUE(save) << run.output;
  EXPECT_NE(save->find(kStage), std::string::npos) << *save;
  for (const std::string& secret : secrets) EXPECT_EQ(run.output.find(secret), std::string::npos) << "a token in the log";
  ::unsetenv(standin::kRootVariable);
  fs::remove(script);
  fs::remove_all(root);
}

// A run that must fail, with the exit code and a piece of the message that tells why.
struct RefusedRun {
  const char* name;
  std::string script;  // empty: no script file at all
  std::vector<std::string> extra;
  // In the table, 2 means a script or option refused at the start, 5 a picture whose frame never
  // came, and 6 a step whose target does not exist.
  int exitCode;
  const char* says;
};

TEST(Replay, MalformedScriptsAndUnreachableStepsFailTheRun) {
  const RefusedRun cases[] = {
      {"unknown action", "0 tap 10 10\n30 jump 5 5\n", {}, 2, "line 2: unknown action \"jump\""},
      {"time going back", "30 tap 10 10\n20 tap 10 10\n", {}, 2, "line 2: the time goes back"},
      {"no such file", "", {"--input-script", "/nonexistent/script.txt"}, 2, "/nonexistent/script.txt: cannot be read"},
      {"bad screenshot frame", "0 tap 10 10\n", {"--screenshot-at", "soon:x.png"}, 2, "--screenshot-at"},
      {"a screenshot after the last frame", "0 tap 10 10\n", {"--screenshot-at", "99:/tmp/never.png"}, 5, "before frame 99"},
      {"a missing object", "2 tap @Canvas/NoSuchButton\n", {}, 6, "line 1: no UI object at Canvas/NoSuchButton"},
  };
  for (const RefusedRun& c : cases) {
    SCOPED_TRACE(c.name);
    // Five frames are enough to reach the step at frame 2 and too few for the picture at frame 99.
    std::vector<std::string> args = {"--headless", "--frames", "5"};
    fs::path script;
    // The row without a script names a missing file through `extra` instead.
    if (!c.script.empty()) {
      script = WriteScript("rs_replay_bad", c.script);
      args.insert(args.end(), {"--input-script", script.string()});
    }
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    Outcome run = Ripplesong(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    // Picks the rows refused for the script's own text: exit code 2, a script, and no extra
    // options. Those must stop before a first frame is shown, whereas the missing object is
    // noticed during the run.
    if (c.exitCode == 2 && !c.script.empty() && c.extra.empty()) {
      EXPECT_EQ(run.output.find("first frame shown"), std::string::npos) << "refused before anything runs";
    }
    if (!script.empty()) fs::remove(script);
  }
}

}  // namespace
