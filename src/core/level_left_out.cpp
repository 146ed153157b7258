/*
 * Reads the kind and layer count of level entries and words the report about those that are
 * skipped. An empty result from ReadKindAndLayers has two meanings, so a caller has to look at the
 * reader: it holds an error after a failed read, while a skipped entry only adds to the list that
 * Line prints.
 */
#include "core/level_left_out.h"

#include "platform/json/strict_reader.h"
#include "platform/storage/text_safety.h"

namespace game {

namespace {

// A level with many such entries names the first few.
constexpr std::size_t kNamed = 3;

}  // namespace

std::string LeftOutEntries::Line(std::string_view level) const {
  if (places.empty()) return "";
  std::string line = "level " + std::string(level) + ": " + std::to_string(places.size()) +
                     (places.size() == 1 ? " entry" : " entries") + " of no known kind or layer count left out: ";
  // Five entries print the first three, separated by commas, and then " and 2 more".
  for (std::size_t i = 0; i < places.size() && i < kNamed; ++i) line += (i == 0 ? "" : ", ") + places[i];
  if (places.size() > kNamed) line += " and " + std::to_string(places.size() - kNamed) + " more";
  return line;
}

std::optional<KindAndLayers> ReadKindAndLayers(eng::StrictReader& reader, const eng::JsonView& entry,
                                               LeftOutEntries& leftOut) {
  std::string ty;
  if (!reader.String(entry, "ty", ty)) return std::nullopt;
  const auto kind = KindFromLevelType(ty);
  // The kind is settled before "tm" is read, so an entry of unknown kind is left out even when its
  // "tm" is missing or malformed.
  if (!kind) {
    leftOut.places.push_back(entry.Path() + " (kind \"" + eng::PrintableForLog(ty, 40) + "\")");
    return std::nullopt;
  }
  KindAndLayers read{*kind, 0};
  if (!reader.Int(entry, "tm", read.useLayers)) return std::nullopt;
  if (read.useLayers < 0 || read.useLayers > 3) {
    leftOut.places.push_back(entry.Path() + " (" + std::to_string(read.useLayers) + " use layers)");
    return std::nullopt;
  }
  return read;
}

}  // namespace game
