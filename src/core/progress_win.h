#pragma once
#include <cstddef>
#include <string_view>

namespace eng {
class Preferences;
}

namespace game {

namespace progress {

// The keys a win writes. The stage cells of a live list write them through these; the game
// manager writes them itself for a stage no live cell shows (entered without its list, or its
// cell pooled away), so a win is never lost.

// The stage's open flag, unless it has one.
void MarkOpen(eng::Preferences& prefs, std::string_view level);
// This win's stars (1, or 3 for a perfect clear) unless the stored record is as good; a win of
// a stage that already had a record is marked "isntFirstTime".
void RecordStars(eng::Preferences& prefs, std::string_view level, int stars);
// What a list does when a win opens its stage at `nextIndex`, for a list not on screen: its
// counter comes to cover that stage, never lowered and never beyond the list.
void OpenThrough(eng::Preferences& prefs, std::string_view counter, std::size_t nextIndex, std::size_t listSize);

}  // namespace progress

}  // namespace game
