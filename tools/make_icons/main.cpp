// make_icons: draws the game's icons with the engine's own rasteriser and writes them as
// data/sprites/<name>.png.
//   make_icons OUT_DIR            writes every icon
//   make_icons --check DIR        exits 1 naming each icon whose file differs from the drawing
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icon_art.h"
#include "platform/render/png_codec.h"

namespace {

constexpr int kSide = 256;  // a 128-unit button at 4K is 256 pixels

std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: make_icons OUT_DIR | make_icons --check DIR\n");
    return 2;
  }
  const std::filesystem::path folder = argv[argc - 1];
  int problems = 0;
  for (const icons::Icon& icon : icons::DrawIcons(kSide)) {
    const std::filesystem::path file = folder / (icon.name + ".png");
    std::vector<uint8_t> bytes = eng::EncodePngRgba(icon.picture);
    if (check) {
      if (ReadAll(file) != bytes) {
        std::fprintf(stderr, "make_icons: %s differs from its drawing; run make_icons %s\n", file.c_str(), folder.c_str());
        ++problems;
      }
    } else if (!eng::WritePng(file.string(), icon.picture)) {
      ++problems;
    }
  }
  return problems == 0 ? 0 : 1;
}
