// Feeds arbitrary bytes as data files. The input is cut at each line "---" into the scene
// "Fuzzed", the templates "A" and "B" (which may include each other) and the animation
// controller "C". Loading the scene and instantiating each template never crashes; a refusal
// is exactly one printable log line and leaves the world as it was.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_runtime.h"
#include "platform/log.h"
#include "platform/world.h"
#include "support/fuzz_check.h"

namespace {

std::vector<std::string>& Errors() {
  static std::vector<std::string> lines;
  return lines;
}

constexpr std::string_view kCut = "\n---\n";
constexpr const char* kFiles[] = {"scenes/Fuzzed.json", "templates/A.json", "templates/B.json", "animations/C.json"};

std::map<std::string, std::string, std::less<>> FilesOf(std::string_view bytes) {
  std::map<std::string, std::string, std::less<>> files;
  files["scenes/Base.json"] = R"({"objects": [{"name": "Base"}]})";
  for (const char* file : kFiles) {
    const std::size_t cut = bytes.find(kCut);
    files[file] = std::string(bytes.substr(0, cut));
    if (cut == std::string_view::npos) break;
    bytes.remove_prefix(cut + kCut.size());
  }
  return files;
}

// One try at the world: a refusal says so on exactly one line.
void RequireOneLineUnless(bool succeeded) {
  if (!succeeded) {
    fuzz::Require(Errors().size() == 1);
    fuzz::Require(fuzz::IsOneLogLine(Errors().front()));
  }
  Errors().clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogEcho(false);
  eng::AddLogListener([](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Error) Errors().emplace_back(line);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto files = FilesOf(std::string_view(reinterpret_cast<const char*>(data), size));
  eng::HeadlessRuntime run;
  eng::World& world = run.world();
  world.SetDataReader([&files](std::string_view path) -> std::optional<std::string> {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  });
  fuzz::Require(world.LoadSceneNow("Base"));
  Errors().clear();

  const bool loaded = world.LoadSceneNow("Fuzzed");
  // Hooks of the new scene's components may log their own complaints.
  if (loaded) Errors().clear();
  fuzz::Require(loaded || world.FindByName("Base") != nullptr);
  RequireOneLineUnless(loaded);
  for (const char* name : {"A", "B"}) {
    const bool built = world.Instantiate(name) != nullptr;
    if (built) Errors().clear();
    RequireOneLineUnless(built);
  }
  run.StepFrames(2);
  Errors().clear();
  return 0;
}
