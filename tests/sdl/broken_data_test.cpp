// Broken data as a modder, a damaged install or a tampered save would bring it, given to the
// real game: each case ends with its exit code, says what is wrong on exactly one line that
// names the file, the place and the reason, and leaves the player's store as a clean start
// leaves it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// DataWith links into this folder instead of copying it, so a write that went through one of those
// links would change the shipped files for each later run.
const fs::path kShippedData = RS_TEST_DATA_DIR;

// Makes one shell word of `arg`. Inside single quotes the shell takes everything literally except
// the quote itself, so an inner quote closes the string, adds an escaped quote and opens it again:
// it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A file that cannot be opened gives an empty string, because the iterator of a failed stream
// equals the end iterator at once. The table test relies on this to tell that a case began without
// a store.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parent folders come first because an ofstream creates the file but no folder. An existing
// file is truncated, and a link would be followed.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A folder of its own per run, removed with everything in it.
class Scratch {
 public:
  // mkdtemp overwrites the six X in place, so it needs a writable buffer, and `pattern` holds the
  // real folder name afterwards.
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "rs-broken-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor. remove_all
  // deletes symbolic links without following them, so the shipped data linked in by DataWith
  // survives.
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The shipped data as links, with these files (relative paths) written in instead.
fs::path DataWith(const fs::path& folder, const std::map<std::string, std::string>& replaced) {
  const fs::path data = folder / "data";
  fs::create_directories(data);
  for (const auto& entry : fs::directory_iterator(kShippedData)) {
    const std::string name = entry.path().filename().string();
    // An entry is touched when it is replaced itself or when a replaced file lies below it:
    // "scenes" is touched by "scenes/Level01Water.json". The added slash keeps "text" from
    // matching a file under "textures/".
    const bool touched = std::any_of(replaced.begin(), replaced.end(), [&](const auto& file) {
      return file.first == name || file.first.rfind(name + "/", 0) == 0;
    });
    // An entry with nothing replaced in it is linked as a whole.
    if (!touched) {
      fs::create_directory_symlink(entry.path(), data / name);
    } else if (entry.is_directory()) {
      // A folder with a replaced file in it has to be a real one, since writing through a linked
      // folder would land in the shipped data. Its other entries are linked one by one. A touched
      // plain file needs nothing here, as the loop below writes it.
      fs::create_directory(data / name);
      for (const auto& inner : fs::directory_iterator(entry.path()))
        if (!replaced.count(name + "/" + inner.path().filename().string()))
          fs::create_symlink(inner.path(), data / name / inner.path().filename());
    }
  }
  // This comes last, when the names to be replaced have been left free of links, so each write
  // makes a new file in the scratch folder. Names the shipped data does not have are simply added.
  for (const auto& [file, bytes] : replaced) WriteBytes(data / file, bytes);
  return data;
}

// What one run of the game left behind: how it ended and what it printed on both output streams.
struct Outcome {
  int exitCode = -1;
  std::vector<std::string> problems;  // the "error: " and "warning: " lines
  std::string output;
};

// Runs the game through the shell and waits for it to end. The log and the cache go beside
// `userData`, so its parent folder must exist beforehand: the shell opens the log there before the
// game starts.
Outcome Ripplesong(const fs::path& userData, const fs::path& data, const std::vector<std::string>& args) {
  const fs::path log = userData.parent_path() / "run.log";
  // Assignments in front of a shell command hold for that command alone, so the environment of the
  // test process stays as it is.
  std::string command = "XDG_DATA_HOME=" + Quoted(userData.string()) + " XDG_CACHE_HOME=" +
                        Quoted((userData.parent_path() / "cache").string()) + " " + Quoted(RS_RIPPLESONG) +
                        " --windowed --frames 6 --data-dir " + Quoted(data.string());
  for (const auto& a : args) command += " " + Quoted(a);
  // The order matters: stdout goes to the log first, then stderr joins it there. The other way
  // round, stderr would stay on the terminal and the error lines would be missed.
  command += " >" + Quoted(log.string()) + " 2>&1";
  const int status = std::system(command.c_str());
  Outcome run;
  // WEXITSTATUS means something only after a normal exit; otherwise -1 is kept, which no case
  // expects.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = ReadBytes(log);
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("error: ", 0) == 0 || line.rfind("warning: ", 0) == 0) run.problems.push_back(line);
  return run;
}

// Every key and value of a store, "key=value" in key order; empty when there is none.
std::vector<std::string> StoreContent(const fs::path& file) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // The file is checked first, so a missing store takes this branch with `db` still null, which
  // sqlite3_close accepts. A failed open can still leave a handle behind, hence the close here
  // too. Opening read-only creates no store by accident.
  if (!fs::is_regular_file(file) ||
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* select = nullptr;
  // If the query cannot be prepared, for lack of a prefs table for instance, `select` stays null
  // and the result is empty.
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &select, nullptr) == SQLITE_OK) {
    while (sqlite3_step(select) == SQLITE_ROW)
      rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))) + "=" +
                     reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
  }
  // The statement is finalized before the close, because sqlite3_close refuses a connection that
  // still has open statements.
  sqlite3_finalize(select);
  sqlite3_close(db);
  return rows;
}

// The lines of `run` a clean start does not print: what the broken data made the game say.
std::vector<std::string> NewLines(const Outcome& run, const Outcome& clean) {
  std::vector<std::string> lines = run.problems;
  // Each usual line strikes out one equal line, not all of them, so a repeated one still shows:
  // with A in the clean run, the lines A, A, B leave A, B.
  for (const std::string& usual : clean.problems)
    if (auto it = std::find(lines.begin(), lines.end(), usual); it != lines.end()) lines.erase(it);
  return lines;
}

// Builds `levels` objects, each the only child of the one around it; Nested(1) is
// {"name":"n","children":[{"name":"leaf"}]}. Each level opens an object and an array, so the
// brackets nest twice as deep as `levels`.
std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "{\"name\":\"n\",\"children\":[";
  text += "{\"name\":\"leaf\"}";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

std::string StageWith(const std::string& objects) { return "{\"objects\": [" + objects + "]}"; }

// One challenge level whose first entry is broken by `entry`; the second still plays.
std::string ChallengeWith(const std::string& entry) {
  // `entry` must be a complete JSON value, as it lands unquoted behind the key "0".
  return R"({"h001": {"lights": {"0": )" + entry +
         R"(, "1": {"x": "2", "y": "1", "m": 0, "a": "C4", "ty": "lightDefines.Normal", "tm": 0,)"
         R"( "rightTimes": ["0"], "rightNum": [1]}}, "answer": {"answerX": "0", "answerY": "0", "Degree": 1}}})";
}

// One row of the table: the damage, how the game is started, and how it must end.
struct BrokenCase {
  const char* what;
  std::map<std::string, std::string> files;  // data files written over the shipped ones
  std::vector<std::string> args;
  // In the table, 3 goes with a stage that cannot be loaded, and 0 with damage the game reports
  // and carries on from.
  int exitCode;
  std::vector<std::string> said;  // pieces of the one line; none: no line at all
  // Prepares the player's folder (the store's folder is <userData>/ripplesong).
  std::function<void(const fs::path& userData)> before = nullptr;
};

std::string SettingsWith(const std::string& member) {
  std::string settings = ReadBytes(kShippedData / "settings.json");
  return settings.insert(settings.find('{') + 1, "\n  " + member + ",");
}

// A single clean run is the yardstick for output and store. Each case then runs in a scratch
// folder of its own and is judged by what differs from that run.
TEST(BrokenData, EachCaseExitsSaysWhatIsWrongOnceAndWritesNothing) {
  const std::string level01 = "scenes/Level01Water.json";
  const std::vector<std::string> stage = {"--stage", "Level01Water"};
  const std::vector<std::string> challenge = {"--stage", "h001"};
  // The pieces in `said` are searched for one by one in the same line, so text that varies, such
  // as a temporary path or a column deep inside nested brackets, can be left out between them.
  // Changing the spacing of a JSON text here shifts the columns its row expects.
  const BrokenCase cases[] = {
      {"a template including itself",
       {{level01, StageWith(R"({"template": "Loop"})")},
        {"templates/Loop.json", "{\"name\": \"L\",\n \"children\": [{\"template\": \"Loop\"}]}"}},
       stage, 3, {"scene Level01Water is bad: templates/Loop.json: line 2, column 28", "Loop -> Loop"}},
      {"two templates including each other",
       {{level01, StageWith(R"({"template": "Ping"})")},
        {"templates/Ping.json", R"({"name": "P", "children": [{"template": "Pong"}]})"},
        {"templates/Pong.json", R"({"name": "Q", "children": [{"template": "Ping"}]})"}},
       stage, 3, {"templates/Pong.json: line 1, column 41", "Ping -> Pong -> Ping"}},
      {"children nested 100 000 deep", {{level01, StageWith(Nested(100000))}}, stage, 3,
       {"scenes/Level01Water.json: JSON parse error at line 1, column ", "nesting deeper than 256"}},
      {"an array nested deep in a component field",
       {{level01, StageWith(R"({"name": "S", "components": [{"type": "SceneSeting", "preferPoint": )" +
                            std::string(300, '[') + std::string(300, ']') + "}]}")}},
       stage, 3, {"scenes/Level01Water.json: JSON parse error at line 1, column ", "nesting deeper than 256"}},
      {"an answer point beyond the float range",
       {{level01, StageWith("{\"name\": \"SceneSetting\", \"components\": [{\"type\": \"SceneSeting\",\n"
                            " \"preferPoint\": [1e39, 0, 0]}]}")}},
       stage, 3, {"scenes/Level01Water.json: line 2, column 17", "SceneSeting.preferPoint", "beyond the float range"}},
      {"the objects list twice", {{level01, "{\"objects\": [{\"name\": \"A\"}],\n \"objects\": []}"}}, stage, 3,
       {"scenes/Level01Water.json: JSON parse error at line 2, column 2", "\"objects\" appears twice"}},
      {"a challenge node of no known kind",
       {{"text/Node.json", ChallengeWith(R"({"x": "0", "y": "0", "m": 0, "ty": "lightDefines.Weaver", "tm": 0})")}},
       challenge, 0, {"level h001", "lights[0] (kind \"lightDefines.Weaver\")"}},
      {"a challenge node of seven use layers",
       {{"text/Node.json", ChallengeWith(R"({"x": "0", "y": "0", "m": 0, "ty": "lightDefines.Repeater", "tm": 7})")}},
       challenge, 0, {"level h001", "lights[0] (7 use layers)"}},
      {"a settings member nested too deep",
       {{"settings.json", SettingsWith("\"deep\": " + std::string(300, '[') + std::string(300, ']'))}}, {}, 0,
       {"'deep' in ", "settings.json (line 2, column 3) is left out", "nesting deeper than 256"}},
      {"a template name forging a log line", {{level01, StageWith(R"({"template": "x\nerror: forged"})")}}, stage, 3,
       {"scenes/Level01Water.json: line 1, column 27", "refused template name \"x\\x0Aerror: forged\""}},
      {"a component type sending a terminal escape",
       {{level01, StageWith(R"({"name": "A", "components": [{"type": "\u001b[2J"}]})")}}, stage, 3,
       {"scenes/Level01Water.json: line 1, column 52", "unknown component type \"\\x1B[2J\""}},
      {"a damaged store", {}, {}, 0, {"preferences.sqlite was damaged", "moved it aside to", "fresh store"},
       [](const fs::path& userData) { WriteBytes(userData / "ripplesong" / "preferences.sqlite", std::string(8192, 'Z')); }},
      {"a store whose folder cannot be made", {}, {}, 0, {"cannot create the folder", "progress is not kept"},
       [](const fs::path& userData) { WriteBytes(userData / "ripplesong", "not a folder"); }},
  };

  Scratch cleanFolder;
  const Outcome clean = Ripplesong(cleanFolder.path() / "home", kShippedData, {});
  ASSERT_EQ(clean.exitCode, 0) << clean.output;
  const std::vector<std::string> cleanStore = StoreContent(cleanFolder.path() / "home" / "ripplesong" / "preferences.sqlite");
  // StoreContent also gives an empty list for a store it cannot read. If the clean list were empty
  // too, a case that lost its store would pass the comparison below.
  ASSERT_FALSE(cleanStore.empty());

  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch folder;
    const fs::path userData = folder.path() / "home";
    fs::create_directories(userData);
    if (c.before) c.before(userData);
    const fs::path store = userData / "ripplesong" / "preferences.sqlite";
    // Read after `before` has done its damage and ahead of the run, which may move the store away.
    // It is empty in all cases but the damaged store.
    const std::string storeBefore = ReadBytes(store);
    const Outcome run = Ripplesong(userData, DataWith(folder.path(), c.files), c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    const std::vector<std::string> said = NewLines(run, clean);
    // An ASSERT, because said[0] is read next. It leaves the whole test, so the cases after a
    // failing one are not run.
    ASSERT_EQ(said.size(), 1u) << run.output;
    for (const std::string& piece : c.said) EXPECT_NE(said[0].find(piece), std::string::npos) << said[0];
    // The template name holds an escaped line break. Printed raw, its second half would start a
    // line of its own and look like a real error.
    EXPECT_EQ(run.output.find("\nerror: forged"), std::string::npos) << "a forged line";
    EXPECT_EQ(run.output.find('\x1B'), std::string::npos) << "a raw escape";
    // Only the last case has a plain file in the folder's place, and that file must come through
    // unchanged. If any other run made no folder, the else branch fails it, since nothing there
    // reads as that text.
    if (fs::is_directory(userData / "ripplesong")) {
      EXPECT_EQ(StoreContent(store), cleanStore) << "nothing written beyond what a clean start writes";
    } else {
      EXPECT_EQ(ReadBytes(userData / "ripplesong"), "not a folder");
    }
    // Runs for the damaged store alone: some file named preferences.damaged-... must hold the very
    // bytes written before the start, while the comparison above has already checked the fresh
    // store.
    if (!storeBefore.empty()) {
      bool kept = false;
      for (const auto& entry : fs::directory_iterator(userData / "ripplesong"))
        kept = kept || (entry.path().filename().string().rfind("preferences.damaged-", 0) == 0 &&
                        ReadBytes(entry.path()) == storeBefore);
      EXPECT_TRUE(kept) << "the damaged store is kept as it was";
    }
  }
}

// The game's own diagnostics are debug lines, printed only with --verbose; a missing SDK adapter
// is said once, not again by every step that needs it.
TEST(BrokenData, ADefaultStartSaysEachRealProblemOnce) {
  Scratch folder;
  const Outcome quiet = Ripplesong(folder.path() / "home", kShippedData, {});
  EXPECT_EQ(quiet.output.find("debug: "), std::string::npos) << quiet.output;
  std::size_t adapterLines = 0;
  for (const std::string& line : quiet.problems) adapterLines += line.find("TaviAdapter") != std::string::npos ? 1 : 0;
  // At most one, not exactly one, so a start with nothing to say about the adapter passes too.
  EXPECT_LE(adapterLines, 1u) << quiet.output;
  // The counterpart to the first check: it shows that debug lines exist and are held back without
  // the option. This second start uses the same player folder as the first.
  const Outcome verbose = Ripplesong(folder.path() / "home", kShippedData, {"--verbose"});
  EXPECT_NE(verbose.output.find("debug: "), std::string::npos) << verbose.output;
}

// A player data folder given as "//home/..." is a local path: the store opens there quietly.
TEST(BrokenData, AUserDataFolderStartingWithTwoSlashesKeepsTheStore) {
  Scratch cleanFolder;
  const Outcome clean = Ripplesong(cleanFolder.path() / "home", kShippedData, {});
  Scratch folder;
  // The scratch path is absolute, so one more slash in front gives two, as in //tmp/...
  const fs::path userData = "/" + (folder.path() / "home").string();
  const Outcome run = Ripplesong(userData, kShippedData, {});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(NewLines(run, clean).empty()) << run.output;
  // The store is read back through the path with a single slash, which proves that it was opened
  // in that folder and not somewhere else.
  EXPECT_EQ(StoreContent(folder.path() / "home" / "ripplesong" / "preferences.sqlite"),
            StoreContent(cleanFolder.path() / "home" / "ripplesong" / "preferences.sqlite"));
}

}  // namespace
