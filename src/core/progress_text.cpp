/*
 * Reads progress JSON strictly into a ProgressText and answers questions about the result.
 * ReadProgressText checks shape, member order and star values, then FitsStageLists tests the
 * counters against the stage lists of this device, a separate step because the text alone cannot
 * tell how many stages exist. One StrictReader carries the failure state through a whole read, so
 * the helpers report to it and return nothing. ProgressDiffers and CountWonStages work on a
 * finished ProgressText and cannot fail.
 */
#include "core/progress_text.h"

#include <cstdlib>

#include "platform/json/strict_reader.h"

namespace game {

namespace progress {
namespace {

// Order matters here: ExpectMembers compares position by position, so these names must stay in the
// sequence WriteProgressText assigns them.
constexpr const char* kUserMembers[] = {"AllOpenScene", "AllowOpenHide", "AllHideOpenScene", "AllHardOpenScene",
                                        "RandNum",      "openId",        "HardScene"};
constexpr const char* kLevelMembers[] = {"openScene", "hideScene", "hardScene"};

// The object's members must be exactly these names in this order.
template <std::size_t N>
void ExpectMembers(eng::StrictReader& reader, const eng::JsonView& object, const char* const (&names)[N]) {
  // An absent object has no value to walk, so it is left before the dereference.
  if (!object.Present()) return;
  const eng::Json& value = *object.Value();
  std::size_t i = 0;
  for (auto it = value.begin(); it != value.end(); ++it, ++i) {
    // The bound is tested before names[i] is read, so a surplus member fails instead of indexing
    // past the array. {"S":3,"W":"t"} fails at once, because "S" stands where "W" is expected.
    if (i >= N || it.key() != names[i]) {
      reader.Fail(object, "unexpected member \"" + it.key() + "\"");
      return;
    }
  }
  // Reached when the object ended early; i is then the position of the first name not found.
  if (i != N) reader.Fail(object, std::string("missing member \"") + names[i] + "\"");
}

// Stage names are free, so the members of this object are walked rather than matched. The iterator
// supplies the name, while i addresses the same member through the reader so that an error can be
// located.
void ReadEntries(eng::StrictReader& reader, const eng::JsonView& levels, const char* key, std::vector<StageEntry>& out) {
  const eng::JsonView list = reader.Object(levels, key);
  if (!list.Present()) return;
  std::size_t i = 0;
  for (auto it = list.Value()->begin(); it != list.Value()->end() && reader.Ok(); ++it, ++i) {
    const eng::JsonView member = reader.Object(reader.At(list, i));
    if (!reader.Ok()) return;
    StageEntry entry;
    entry.name = it.key();
    // The member count alone picks the form: one member must be "S", and any other count is held
    // to "W", "S". An empty object therefore fails as missing "W".
    entry.shortForm = member.Size() == 1;
    if (entry.shortForm) {
      ExpectMembers(reader, member, {"S"});
    } else {
      ExpectMembers(reader, member, {"W", "S"});
      reader.String(member, "W", entry.w);
    }
    reader.Int(member, "S", entry.stars);
    // Ok() comes first so that a failed read of "S" is not also judged by its value.
    if (reader.Ok() && entry.stars != 0 && entry.stars != 1 && entry.stars != 3)
      reader.Fail(reader.Member(member, "S"), "stars must be 0, 1 or 3");
    out.push_back(std::move(entry));
  }
}

// The sign is settled before the cast, since a negative int turned into size_t would become huge;
// low must not be negative.
bool Within(int value, int low, std::size_t high) { return value >= low && static_cast<std::size_t>(value) <= high; }

}  // namespace

std::optional<ProgressText> ReadProgressText(std::string_view text, std::string& error) {
  eng::Json document;
  eng::JsonPlaces places;
  if (!eng::ParseJson(text, document, error, &places)) return std::nullopt;
  eng::StrictReader reader;
  // The locator refers to the local document and places, which are declared before the reader and
  // so outlive it.
  reader.SetLocator([&](std::string_view path) { return places.AtPath(document, path); });
  const eng::JsonView root = reader.Object(reader.Root(document));
  ExpectMembers(reader, root, {"user", "level"});
  const eng::JsonView user = reader.Object(root, "user");
  ExpectMembers(reader, user, kUserMembers);
  ProgressText out;
  reader.Int(user, "AllOpenScene", out.allOpenScene);
  reader.Int(user, "AllowOpenHide", out.allowOpenHide);
  reader.Int(user, "AllHideOpenScene", out.allHideOpenScene);
  reader.Int(user, "AllHardOpenScene", out.allHardOpenScene);
  reader.Int(user, "RandNum", out.randNum);
  reader.String(user, "openId", out.openId);
  reader.Int(user, "HardScene", out.hardSceneCount);
  const eng::JsonView level = reader.Object(root, "level");
  ExpectMembers(reader, level, kLevelMembers);
  ReadEntries(reader, level, "openScene", out.openScene);
  ReadEntries(reader, level, "hideScene", out.hideScene);
  ReadEntries(reader, level, "hardScene", out.hardScene);
  // Failures are collected in the reader and tested once here; this must stay ahead of
  // level.Value(), which is dereferenced below.
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  // The document ends with this call, so the result needs its own copy of the level object.
  out.level = *level.Value();
  return out;
}

bool FitsStageLists(const ProgressText& text, const StageLists& lists, std::string& error) {
  const struct {
    const char* name;
    int value;
    std::size_t most;
  } counters[] = {
      {"AllOpenScene", text.allOpenScene, lists.classic.size() + 1},
      {"AllowOpenHide", text.allowOpenHide, lists.hidden.size()},
      {"AllHideOpenScene", text.allHideOpenScene, lists.hidden.size()},
      {"AllHardOpenScene", text.allHardOpenScene, lists.challenge.size() + 1},
  };
  // The first counter out of range ends the check and names itself in the error. With 20 classic
  // stages AllOpenScene may be 0 to 21, so 22 is refused.
  for (const auto& counter : counters) {
    if (!Within(counter.value, 0, counter.most)) {
      error = std::string("user.") + counter.name + ": " + std::to_string(counter.value) + " is outside 0.." +
              std::to_string(counter.most) + " for this game's stages";
      return false;
    }
  }
  if (text.randNum != 0 && !Within(text.randNum, 3, 11)) {
    error = "user.RandNum: " + std::to_string(text.randNum) + " is neither 0 nor within 3..11";
    return false;
  }
  if (text.hardSceneCount < 0) {
    error = "user.HardScene: a count cannot be negative";
    return false;
  }
  return true;
}

bool ProgressDiffers(const ProgressText& a, const ProgressText& b) {
  if (a.level != b.level) return true;
  // The subtraction is done in long long, so counters at opposite ends of the int range cannot
  // overflow. AllHardOpenScene 4 against 5 counts as equal, 4 against 6 as different. openId and
  // HardScene are not compared.
  return a.allOpenScene != b.allOpenScene || a.allowOpenHide != b.allowOpenHide ||
         a.allHideOpenScene != b.allHideOpenScene || a.randNum != b.randNum ||
         std::abs(static_cast<long long>(a.allHardOpenScene) - b.allHardOpenScene) > 1;
}

int CountWonStages(const ProgressText& text) {
  int won = 0;
  for (const auto* list : {&text.openScene, &text.hideScene, &text.hardScene})
    for (const StageEntry& entry : *list) won += entry.stars != 0 ? 1 : 0;
  return won;
}

}  // namespace progress

}  // namespace game
