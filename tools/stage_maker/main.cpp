// stage_maker: makes the shipped stages from melody sources.
//
//   stage_maker [--data DIR] [--melodies DIR] [--chapters FILE] [--texts FILE] [--dry-run]
//
// Every melody file (tools/stage_maker/melodies/*.json) becomes a classic stage scene
// (data/scenes/<name>.json) or a challenge level of the text resource "Node"
// (data/text/Node.json). The expected hit times and order numbers are what the game itself
// records when its ripple is released on the answer point.
#include <iostream>
#include <string>
#include <string_view>

#include "make_stages.h"
#include "platform/log.h"

namespace {

int Usage() {
  std::cerr << "usage: stage_maker [--data DIR] [--melodies DIR] [--chapters FILE] [--texts FILE] [--dry-run]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  stage_maker::MakeOptions options;
  options.dataFolder = RS_STAGE_MAKER_DATA_DIR;
  options.melodyFolder = std::string(RS_STAGE_MAKER_SOURCE_DIR) + "/melodies";
  options.chaptersFile = std::string(RS_STAGE_MAKER_SOURCE_DIR) + "/chapters.json";
  options.levelTextsFile = std::string(RS_STAGE_MAKER_SOURCE_DIR) + "/level_texts.json";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      options.dataFolder = argv[++i];
    } else if (arg == "--melodies" && hasValue) {
      options.melodyFolder = argv[++i];
    } else if (arg == "--chapters" && hasValue) {
      options.chaptersFile = argv[++i];
    } else if (arg == "--texts" && hasValue) {
      options.levelTextsFile = argv[++i];
    } else if (arg == "--dry-run") {
      options.dryRun = true;
    } else {
      return Usage();
    }
  }
  // The rehearsals log every hit; only their errors matter here, and those are reported.
  eng::SetLogEcho(false);
  return stage_maker::MakeStages(options) ? 0 : 1;
}
