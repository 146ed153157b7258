#pragma once
#include <filesystem>
#include <string>

namespace stage_maker {

struct MakeOptions {
  std::filesystem::path dataFolder;  // read, and written unless dryRun
  std::filesystem::path melodyFolder;
  std::filesystem::path chaptersFile;
  std::filesystem::path levelTextsFile;  // the stages' coaching texts
  bool dryRun = false;
};

// Turns every melody of the folder into its stage, rehearses each with the game and writes the
// classic stage scenes and the text resource "Node". Returns false (reported on stderr) when a
// melody is bad or a stage does not play as written; nothing is written then.
bool MakeStages(const MakeOptions& options);

}  // namespace stage_maker
