/*
 * Runs the game's executable through the shell, hands back its exit code and output, and helps
 * tests name temporary files and read PNG images. Process ids in the file names keep test
 * processes that run side by side apart.
 */
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/png_codec.h"

namespace test {

struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

inline std::string Quoted(const std::string& arg) {
  std::string out = "'";
  // A single quote can't be escaped inside single quotes, so each one closes the string, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the real executable; `environment` is prepended as VAR=value words.
inline Outcome Ripplesong(const std::vector<std::string>& args, const std::string& environment = "") {
  namespace fs = std::filesystem;
  // Runs within one process share this path, so they must follow one another and not overlap.
  fs::path log = fs::temp_directory_path() / ("rs_app_test_" + std::to_string(::getpid()) + ".log");
  std::string command = environment + " " + Quoted(RS_RIPPLESONG);
  for (const auto& a : args) command += " " + Quoted(a);
  command += " >" + Quoted(log.string()) + " 2>&1";
  int status = std::system(command.c_str());
  Outcome run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  fs::remove(log);
  return run;
}

inline std::filesystem::path TempPath(const std::string& stem, const std::string& extension) {
  return std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(::getpid()) + extension);
}

inline std::filesystem::path TempPng(const std::string& stem) { return TempPath(stem, ".png"); }

inline eng::RgbImage ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto image = eng::DecodePng(bytes);
  // A file that doesn't decode gives an empty image and no failure here, so check its size before
  // reading pixels.
  return image ? *image : eng::RgbImage{};
}

inline int Brightness(const eng::RgbImage& image, int x, int y) {
  auto p = image.At(x, y);
  return (p[0] + p[1] + p[2]) / 3;
}

}  // namespace test
