#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/node_kind.h"

namespace eng {
class JsonView;
class StrictReader;
}  // namespace eng

namespace game {

// Entries the builders leave out, a kind they do not know or a layer count outside 0 to 3: the
// level still plays without them, and one line says which, so a broken level never plays on
// unseen.
struct LeftOutEntries {
  std::vector<std::string> places;  // "lights[3] (kind \"lightDefines.Weaver\")"

  // "" when nothing was left out, else one line naming the level and the entries.
  std::string Line(std::string_view level) const;
};

struct KindAndLayers {
  NodeKind kind = NodeKind::Sound;
  int useLayers = 0;
};

// Reads "ty" and, for a known kind, "tm" of an entry. Nothing when a read failed (the reader
// holds the error) or when the entry is left out (noted in `leftOut`).
std::optional<KindAndLayers> ReadKindAndLayers(eng::StrictReader& reader, const eng::JsonView& entry,
                                               LeftOutEntries& leftOut);

}  // namespace game
