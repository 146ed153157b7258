/*
 * Takes melodies to finished stages in three passes: plan, rehearse, write. PlanJobs turns note
 * onsets into ripple distances and has the layout place nodes at them, which gives every melody a
 * Job holding a draft StagePlan. Rehearse then plays the drafts, overwrites the expected times and
 * order numbers in those plans with what was recorded, and plays the final data once more. Only
 * when classic and challenge jobs have both passed does MakeStages write to the data folder.
 * Errors travel up as one string and are printed once, through Fail.
 */
#include "make_stages.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "core/data_names.h"
#include "core/level_envelope.h"
#include "layout.h"
#include "level_text_writer.h"
#include "melody.h"
#include "platform/json/json.h"
#include "platform/services.h"
#include "rehearsal.h"
#include "stage_writers.h"

namespace stage_maker {
namespace {

namespace fs = std::filesystem;

// A note that sounds this close after the one before (in distance from the answer point) would
// share its order number with it: the same-beat window of one ripple is 0.2 world units.
constexpr float kSameBeatWindow = 0.2f;
// The fallback when neither the base scene nor the ripple template names a speed.
constexpr float kDefaultWaveSpeed = 3;
constexpr std::string_view kBaseScene = game::scenes::kOfficialScene;
constexpr const char* kNodeTemplate = "NodeSound";
constexpr const char* kLevelTextTemplate = "LevelText";
constexpr const char* kOneUseTemplate = "NodeSound1";
constexpr const char* kRippleTemplate = "NodeWave";
// The reflector takes the ripple over this long before the first note its ripple sounds: the
// note's node then lies clear of the reflector.
constexpr double kRelayLead = 0.8;

// An empty file gives an empty string; only a file that cannot be opened gives nullopt, so callers
// can tell the two apart.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// Returns false so that a caller can report and leave in one statement.
bool Fail(const std::string& what) {
  std::cerr << "stage_maker: " << what << "\n";
  return false;
}

// On failure the error names the path, whether the file could not be read or did not parse.
std::optional<eng::Json> ReadJsonFile(const fs::path& path, std::string& error) {
  auto text = ReadFile(path);
  if (!text) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  eng::Json doc;
  if (!eng::ParseJson(*text, doc, error)) {
    error = path.string() + ": " + error;
    return std::nullopt;
  }
  return doc;
}

// The stage registry entry of the base scene: every made stage starts from it.
std::optional<eng::Json> BaseRegistry(const fs::path& dataFolder, std::string& error) {
  auto scene = ReadJsonFile(dataFolder / "scenes" / (std::string(kBaseScene) + ".json"), error);
  if (!scene) return std::nullopt;
  // The first object with the tag is returned as a copy, so it outlives the scene parsed here.
  for (const eng::Json& entry : (*scene)["objects"])
    if (entry.value("tag", "") == game::tags::kSceneSetting) return entry;
  error = std::string(kBaseScene) + " has no object tagged " + std::string(game::tags::kSceneSetting);
  return std::nullopt;
}

// The first matching component that carries the field decides. This is the speed for melodies that
// name none of their own.
float WaveSpeedOf(const eng::Json& registry) {
  for (const eng::Json& component : registry["components"])
    if (component.value("type", "") == "SceneSeting" && component.contains("WaveSpeed"))
      return component["WaveSpeed"].get<float>();
  return kDefaultWaveSpeed;
}

// A reflector sends on a ripple made from the ripple template, at that template's speed.
float RippleSpeedOf(const eng::Json& ripple) {
  for (const eng::Json& component : ripple["components"])
    if (component.value("type", "") == "NodeWave" && component.contains("scaleSpeed")) return component["scaleSpeed"].get<float>();
  return kDefaultWaveSpeed;
}

std::vector<Melody> ReadMelodies(const fs::path& folder, std::string& error) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // A failed listing is told apart from an empty folder only by the error, since both give an
  // empty vector. The caller therefore has to test the error and not the result.
  if (ec) error = "cannot list " + folder.string();
  // Directory order is unspecified. Sorting makes runs repeatable and fixes the file order that
  // PlanJobs checks the challenge keys against.
  std::sort(files.begin(), files.end());
  std::vector<Melody> melodies;
  for (const fs::path& file : files) {
    auto text = ReadFile(file);
    std::string why;
    auto melody = text ? ReadMelody(*text, why) : std::nullopt;
    if (!melody) {
      error = file.filename().string() + ": " + (text ? why : "cannot be read");
      return {};
    }
    melodies.push_back(std::move(*melody));
  }
  return melodies;
}

// The plan before the rehearsal: expected hits as the layout means them, one number each.
StagePlan DraftPlan(const Melody& melody, const StageLayout& layout, const std::vector<double>& onsets, float speed) {
  StagePlan plan;
  plan.answer = layout.answer;
  plan.waveSpeed = speed;
  plan.degree = melody.degree;
  for (std::size_t i = 0; i < melody.notes.size(); ++i) {
    // Before a reflector every node sounds once: the reflector's ripple passes them again.
    const bool beforeReflector = i < melody.reflectAfter;
    // The last two lists are drafts for the first rehearsal: the onset as the only expected time,
    // and order numbers counted from 1, so notes 0, 1, 2 expect 1, 2, 3. A chord's nodes get
    // different numbers here too; TakeRecords puts the recorded ones in their place.
    plan.nodes.push_back({melody.notes[i].note, layout.nodes[i], layout.starts[i],
                          beforeReflector || std::find(melody.oneUse.begin(), melody.oneUse.end(), i) != melody.oneUse.end(),
                          {static_cast<float>(onsets[i])}, {static_cast<int>(i) + 1}});
  }
  plan.anchors = melody.anchors;
  plan.mufflers = layout.mufflers;
  plan.reflector = layout.reflector;
  return plan;
}

PuzzleAsks AsksOf(const Melody& melody) {
  PuzzleAsks asks;
  // The melody lists movable notes by index, the layout wants one flag per note: with four notes,
  // movable {1, 3} becomes false, true, false, true. ReadMelody has already kept the indices in
  // range.
  asks.movable.assign(melody.notes.size(), false);
  for (std::size_t i : melody.movable) asks.movable[i] = true;
  asks.mufflers = melody.mufflers;
  return asks;
}

// The player's drags that the answer needs: every movable node to its place.
std::vector<Move> MovesOf(const StagePlan& plan) {
  std::vector<Move> moves;
  for (const StageNode& node : plan.nodes)
    if (node.start) moves.push_back({*node.start, node.at});
  return moves;
}

// What the rehearsal recorded becomes what the stage expects; a node that did not sound once
// means the layout and the game disagree.
bool TakeRecords(StagePlan& plan, const Take& take, const std::vector<double>& onsets, double frameSeconds,
                 std::string& error) {
  // Records and plan nodes are paired by index below, so the counts must agree first.
  if (take.nodes.size() != plan.nodes.size()) {
    error = "the stage has " + std::to_string(take.nodes.size()) + " sound nodes, the melody " +
            std::to_string(plan.nodes.size()) + " notes";
    return false;
  }
  for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
    const NodeTake& node = take.nodes[i];
    // Exactly one sound is accepted. A node the ripple missed gives 0 times and one that a second
    // ripple woke again gives 2, and both stop the run.
    if (node.times.size() != 1 || node.numbers.size() != 1) {
      error = node.name + " sounded " + std::to_string(node.times.size()) + " times";
      return false;
    }
    // Onsets lie on whole frames, so half a frame of tolerance means the same frame while still
    // absorbing rounding. At 0.02 s per frame, a note due at 1.00 may be recorded within 0.01 s of
    // it.
    if (std::fabs(node.times[0] - onsets[i]) > frameSeconds / 2) {
      error = node.name + " sounded at " + std::to_string(node.times[0]) + " s, the melody has " + std::to_string(onsets[i]);
      return false;
    }
    // The recorded values replace the draft ones, so the stage expects exactly what the game
    // measured and not the ideal onset.
    plan.nodes[i].rightTimes = node.times;
    plan.nodes[i].rightNum = node.numbers;
  }
  return true;
}

bool CheckSpacing(const Melody& melody, const std::vector<float>& distances, std::string& error) {
  for (std::size_t i = 1; i < distances.size(); ++i) {
    const float gap = distances[i] - distances[i - 1];
    // A gap of 0 is a chord and passes, as the notes are meant to share a beat. Anything between
    // that and 0.3, the window with half as much again for margin, is refused: distances 2.0, 2.0,
    // 2.2 fail at the last pair with a gap of 0.2.
    if (gap > 0 && gap < kSameBeatWindow * 1.5f) {
      error = melody.name + ": notes " + std::to_string(i) + " and " + std::to_string(i + 1) +
              " are too close for the ripple to tell apart; slow the tempo or raise the speed";
      return false;
    }
  }
  return true;
}

// A classic stage must already be listed under its chapter in the start scene. Hidden stages are
// looked up in a list of their own, so moving a melody to or from hidden means moving its name
// there as well.
bool CheckListed(const Melody& melody, const GameFacts& facts, std::string& error) {
  const auto& lists = melody.hidden ? facts.hiddenScenes : facts.chapterScenes;
  auto chapter = lists.find(melody.chapter);
  if (chapter == lists.end()) {
    error = melody.name + ": the start scene has no chapter \"" + melody.chapter + "\"";
    return false;
  }
  if (std::find(chapter->second.begin(), chapter->second.end(), melody.name) == chapter->second.end()) {
    error = melody.name + ": add it to ManagerGame's " + melody.chapter + (melody.hidden ? "HiddenLevels" : "Scenes") +
            " in LevelMain";
    return false;
  }
  return true;
}

// A folder of its own for the drafts of one run, gone when the run ends.
class ScratchFolder {
 public:
  // The process id in the name keeps two runs at the same time out of each other's drafts.
  ScratchFolder() : path_(fs::temp_directory_path() / ("stage_maker_" + std::to_string(::getpid()))) {
    fs::create_directories(path_ / "text");
  }
  ~ScratchFolder() {
    // With an error code, a folder that cannot be removed does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The melody pointer leads into the vector read by MakeStages, which must stay alive and unchanged
// as long as the jobs do.
struct Job {
  const Melody* melody;
  std::vector<double> onsets;
  StagePlan plan;
};

// Rehearses every job with its draft, takes what the nodes recorded, then rehearses again with
// the final data, which must win with three stars.
bool Rehearse(std::vector<Job>& jobs, const GameFacts& facts,
              const std::function<void(const std::vector<Job>&)>& stage,
              const std::function<std::optional<Take>(const Job&, std::string&)>& play) {
  // The whole list is staged before the first job is played, because challenge levels share one
  // text file.
  stage(jobs);
  for (Job& job : jobs) {
    std::string error;
    auto take = play(job, error);
    if (!take || !TakeRecords(job.plan, *take, job.onsets, facts.frameSeconds, error))
      return Fail(job.melody->name + ": " + error);
  }
  // The plans changed in the loop above, so they must be staged again; without this the second
  // round would play the old drafts.
  stage(jobs);
  for (const Job& job : jobs) {
    std::string error;
    auto take = play(job, error);
    if (!take) return Fail(job.melody->name + ": " + error);
    if (!take->won || take->stars != 3)
      return Fail(job.melody->name + ": its own answer does not win with three stars");
  }
  return true;
}

// Lays out every melody's stage; classic and challenge stages apart.
// The distances from the answer point of the nodes the player's ripple reaches, the reflector's
// last when there is one; the asks carry the distances from the reflector of the rest.
bool Distances(const Melody& melody, const std::vector<double>& onsets, float speed, float relaySpeed,
               const GameFacts& facts, std::vector<float>& distances, PuzzleAsks& asks, std::string& error) {
  const std::size_t k = melody.reflectAfter;
  // Without a reflector the player's ripple reaches every note, and the relay distances stay
  // empty.
  if (k == 0) {
    distances = MeetingDistances(onsets, speed, facts.rippleTriggerRadius, facts.frameSeconds);
    return true;
  }
  const double frame = facts.frameSeconds;
  // Rounded to a whole frame, as the onsets are. With the next note at 4.0 s and frames of 0.02 s,
  // the reflector takes the ripple at 3.2 s.
  const double reflection = std::round((onsets[k] - kRelayLead) / frame) * frame;
  // The reflector, like a node, needs its own place on the ripple's way.
  const double apart = kSameBeatWindow * 1.5 / (speed / 2.0);
  if (reflection < onsets[k - 1] + apart) {
    error = melody.name + ": leave " + std::to_string(kRelayLead + apart) + " s between notes " + std::to_string(k) +
            " and " + std::to_string(k + 1) + " for the reflector";
    return false;
  }
  // The reflector is timed like one more note after the first k, so the distances come out with k
  // + 1 entries.
  std::vector<double> main(onsets.begin(), onsets.begin() + static_cast<std::ptrdiff_t>(k));
  main.push_back(reflection);
  distances = MeetingDistances(main, speed, facts.rippleTriggerRadius, frame);
  std::vector<double> delays;
  // Notes after the reflector are timed from the reflection and not from the start, since their
  // ripple is born there. The first delay is the relay lead, give or take half a frame.
  for (std::size_t i = k; i < onsets.size(); ++i) delays.push_back(onsets[i] - reflection);
  asks.relayDistances = RelayDistances(delays, relaySpeed, facts.rippleTriggerRadius, frame);
  return true;
}

bool PlanJobs(const std::vector<Melody>& melodies, const std::map<std::string, ChapterLook>& chapters,
              const GameFacts& facts, float baseSpeed, float relaySpeed, std::vector<Job>& classic,
              std::vector<Job>& challenge) {
  std::string error;
  for (const Melody& melody : melodies) {
    const bool isClassic = melody.form == StageForm::Classic;
    // The scene writer later fetches the chapter with at(), which would throw for an unknown one,
    // so it is ruled out here.
    if (isClassic && !chapters.count(melody.chapter))
      return Fail(melody.name + ": no chapter \"" + melody.chapter + "\" in the chapters file");
    if (isClassic && !CheckListed(melody, facts, error)) return Fail(error);
    // The challenge levels have no speed of their own to set; a melody that asks for one is
    // refused and not silently played at another speed.
    if (!isClassic && melody.speed > 0)
      return Fail(melody.name + ": challenge levels grow at " + std::string(kBaseScene) + "'s speed; drop \"speed\"");
    const float speed = melody.speed > 0 ? melody.speed : baseSpeed;
    Job job{&melody, melody.OnsetSeconds(facts.frameSeconds), {}};
    std::vector<float> distances;
    PuzzleAsks asks = AsksOf(melody);
    if (!Distances(melody, job.onsets, speed, relaySpeed, facts, distances, asks, error)) return Fail(error);
    // The two lists are checked apart because they are measured from different centres. An empty
    // relay list passes.
    if (!CheckSpacing(melody, distances, error) || !CheckSpacing(melody, asks.relayDistances, error)) return Fail(error);
    // The seed depends on the melody's name and not on its place in the folder, so adding a file
    // leaves the seeds of the others as they were.
    auto layout = PlaceStage(distances, asks, facts.field, SeedOf(melody.name), error);
    if (!layout) return Fail(melody.name + ": " + error);
    job.plan = DraftPlan(melody, *layout, job.onsets, speed);
    (isClassic ? classic : challenge).push_back(std::move(job));
  }
  // Only challenge melodies count here, in sorted file order: the second of them must carry the
  // key for 2, however many classic files lie between. A missing or misnamed level therefore stops
  // the run before rehearsal.
  for (std::size_t i = 0; i < challenge.size(); ++i) {
    const std::string key = game::ChallengeKey(i + 1);
    if (challenge[i].melody->name != key)
      return Fail(challenge[i].melody->name + ": challenge levels are keyed h001, h002, ... in file order; expected " + key);
  }
  return true;
}

void Report(const Job& job) {
  const eng::Vec2 a = job.plan.answer;
  std::cout << job.melody->name << " (" << job.melody->title << "): " << job.plan.nodes.size() << " nodes, answer ("
            << a.x << ", " << a.y << ")\n";
}

}  // namespace

bool MakeStages(const MakeOptions& options) {
  std::string error;
  const auto melodies = ReadMelodies(options.melodyFolder, error);
  // The test is on the error, as an empty folder is no failure.
  if (!error.empty()) return Fail(error);
  auto chaptersText = ReadFile(options.chaptersFile);
  auto chapters = chaptersText ? ReadChapters(*chaptersText, error) : std::nullopt;
  if (!chapters) return Fail(options.chaptersFile.string() + ": " + (chaptersText ? error : "cannot be read"));
  auto levelTextsText = ReadFile(options.levelTextsFile);
  auto levelTexts = levelTextsText ? ReadLevelTexts(*levelTextsText, error) : std::nullopt;
  if (!levelTexts) return Fail(options.levelTextsFile.string() + ": " + (levelTextsText ? error : "cannot be read"));
  auto levelTextTemplate = ReadJsonFile(options.dataFolder / "templates" / (std::string(kLevelTextTemplate) + ".json"), error);
  if (!levelTextTemplate) return Fail(error);
  auto registry = BaseRegistry(options.dataFolder, error);
  auto nodeTemplate = ReadJsonFile(options.dataFolder / "templates" / (std::string(kNodeTemplate) + ".json"), error);
  auto oneUseTemplate = ReadJsonFile(options.dataFolder / "templates" / (std::string(kOneUseTemplate) + ".json"), error);
  auto rippleTemplate = ReadJsonFile(options.dataFolder / "templates" / (std::string(kRippleTemplate) + ".json"), error);
  // The four reads above share one error string and are tested together here, before anything uses
  // them.
  if (!registry || !nodeTemplate || !oneUseTemplate || !rippleTemplate) return Fail(error);

  // The challenge levels are read from the services' data folder: a scratch one holds the
  // drafts while they are rehearsed.
  const ScratchFolder drafts;
  const fs::path nodeDrafts = drafts.path() / "text" / "Node.json";
  eng::InstallServices(std::make_unique<eng::Services>(eng::Services{
      eng::Folders(drafts.path() / "user", drafts.path() / "cache", drafts.path()), eng::Settings::FromJsonText("{}"),
      eng::Preferences::OpenInMemory(), eng::PlatformId::Other, eng::SystemLanguage::English}));
  AddSilentClips();
  Rehearsals rehearsals(options.dataFolder);
  // A text resource without levels is in place before the facts are read; the challenge drafts
  // overwrite it later.
  WriteFile(nodeDrafts, "{}");
  auto facts = rehearsals.ReadFacts(error);
  if (!facts) return Fail(error);

  std::vector<Job> classic, challenge;
  if (!PlanJobs(melodies, *chapters, *facts, WaveSpeedOf(*registry), RippleSpeedOf(*rippleTemplate), classic, challenge))
    return false;
  // Builds the scene from the job's current plan on each call. It serves both rounds of rehearsal
  // and the final write, and as the plan no longer changes after the first round, the saved scene
  // is the one that won.
  const auto sceneOf = [&](const Job& job) {
    const std::string scene =
        WriteStageScene(job.plan, chapters->at(job.melody->chapter), *registry, *nodeTemplate, *oneUseTemplate);
    const auto texts = levelTexts->find(job.melody->name);
    return texts == levelTexts->end() ? scene : WithLevelTexts(scene, texts->second, *levelTextTemplate);
  };
  // All challenge levels go into one text, so a change to one job means writing the whole list
  // again.
  const auto nodeText = [](const std::vector<Job>& jobs) {
    std::vector<std::pair<std::string, StagePlan>> levels;
    for (const Job& job : jobs) levels.emplace_back(job.melody->name, job.plan);
    return WriteChallengeLevels(levels);
  };
  // Classic stages are rehearsed as overlays over the data folder, challenge levels through the
  // scratch Node.json. The second group is not started when the first has failed.
  const bool rehearsed =
      Rehearse(
          classic, *facts,
          [&](const std::vector<Job>& jobs) {
            for (const Job& job : jobs) rehearsals.Overlay("scenes/" + job.melody->name + ".json", sceneOf(job));
          },
          [&](const Job& job, std::string& why) {
            return rehearsals.PlayClassic(job.melody->name, MovesOf(job.plan), why);
          }) &&
      Rehearse(
          challenge, *facts, [&](const std::vector<Job>& jobs) { WriteFile(nodeDrafts, nodeText(jobs)); },
          [&](const Job& job, std::string& why) { return rehearsals.PlayChallenge(job.melody->name, why); });
  // Up to here only the scratch folder and overlays were written, so a failed rehearsal leaves the
  // data folder as it was.
  if (!rehearsed) return false;

  for (const Job& job : classic) {
    Report(job);
    // A dry run stops at the test of the flag: it still plans, rehearses and reports everything.
    if (!options.dryRun && !WriteFile(options.dataFolder / "scenes" / (job.melody->name + ".json"), sceneOf(job)))
      return Fail("cannot write the scene " + job.melody->name);
  }
  for (const Job& job : challenge) Report(job);
  // With no challenge melodies the existing Node.json is kept and not replaced by an empty set.
  if (!options.dryRun && !challenge.empty() && !WriteFile(options.dataFolder / "text" / "Node.json", nodeText(challenge)))
    return Fail("cannot write the challenge levels");
  return true;
}

}  // namespace stage_maker
