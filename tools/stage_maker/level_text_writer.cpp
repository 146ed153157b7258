/*
 * Turns the level texts JSON into plans per stage and appends such plans to a scene as text
 * objects. Both directions go through the kKinds table: reading finds a row by its authored name,
 * writing finds it by the enum value, so a new occasion needs a row there before either side can
 * handle it. ReadLevelTexts gives up at the first bad entry and names its stage, while
 * WithLevelTexts edits its own parsed copy of the scene and lays that out as text again. Files are
 * left to the caller.
 */
#include "level_text_writer.h"

#include "core/data_names.h"
#include "json_layout.h"

namespace stage_maker {
namespace {

struct KindFacts {
  LevelTextPlan::Kind kind;
  std::string_view name;       // in the level texts file
  std::string_view component;  // the level-text component
  std::string_view tag;
  std::string_view object;     // the text object's name in the scene
  float y;                     // its place: canvas units from the middle of the screen
};

// Intro and standby lines sit above the field, between the corner buttons; hints below it.
constexpr KindFacts kKinds[] = {
    {LevelTextPlan::Kind::Intro, "intro", "OnLevelLoadText", game::tags::kOnLevelLoadText, "IntroText", 440},
    {LevelTextPlan::Kind::Standby, "standby", "NodeStandbyText", game::tags::kStandbyText, "StandbyText", 440},
    {LevelTextPlan::Kind::Fail, "fail", "IsFailText", game::tags::kFailText, "FailText", -400},
};

// Gives null for a name outside the table, which ReadOne reports as a bad kind.
const KindFacts* FactsByName(std::string_view name) {
  for (const KindFacts& facts : kKinds)
    if (facts.name == name) return &facts;
  return nullptr;
}

// Kinds that ReadOne made come from the table and so are found; the first row is a fallback that
// keeps the returned reference valid.
const KindFacts& FactsOf(LevelTextPlan::Kind kind) {
  for (const KindFacts& facts : kKinds)
    if (facts.kind == kind) return facts;
  return kKinds[0];
}

// The pointer leads into the entry itself, so a write through it changes the entry. Don't keep it
// across a push to the components list, which can move the elements.
eng::Json* ComponentOf(eng::Json& entry, std::string_view type) {
  if (!entry.contains("components")) return nullptr;
  for (eng::Json& component : entry["components"])
    if (component.value("type", "") == type) return &component;
  return nullptr;
}

std::optional<LevelTextPlan> ReadOne(const eng::Json& entry, std::string& error) {
  const KindFacts* facts = entry.is_object() && entry.contains("kind") && entry["kind"].is_string()
                               ? FactsByName(entry["kind"].get<std::string>())
                               : nullptr;
  // The order of these tests matters: the text is known to be there and to be a string before it
  // is read as one.
  if (!facts || !entry.contains("text") || !entry["text"].is_string() || entry["text"].get<std::string>().empty()) {
    error = "a level text needs a kind (intro, standby or fail) and a text";
    return std::nullopt;
  }
  LevelTextPlan plan{facts->kind, entry["text"].get<std::string>()};
  if (entry.contains("failureTimes")) {
    if (!entry["failureTimes"].is_number_integer() || entry["failureTimes"].get<int>() < 0) {
      error = "failureTimes must be a whole number from 0";
      return std::nullopt;
    }
    plan.failureTimes = entry["failureTimes"].get<int>();
  }
  if (entry.contains("afterTimesShow")) {
    if (!entry["afterTimesShow"].is_boolean()) {
      error = "afterTimesShow must be true or false";
      return std::nullopt;
    }
    plan.afterTimesShow = entry["afterTimesShow"].get<bool>();
  }
  return plan;
}

eng::Json TextEntry(const LevelTextPlan& plan, const eng::Json& levelTextTemplate) {
  const KindFacts& facts = FactsOf(plan.kind);
  eng::Json entry = levelTextTemplate;
  entry["name"] = facts.object;
  entry["tag"] = facts.tag;
  if (eng::Json* label = ComponentOf(entry, "UiText")) (*label)["text"] = plan.caption;
  if (eng::Json* place = ComponentOf(entry, "UiRect")) (*place)["anchoredPosition"] = {0, ShortFloat(facts.y)};
  eng::Json kind = {{"type", facts.component}};
  // ReadOne accepts the two loss fields on every kind, but they reach the scene only for a Fail
  // text.
  if (plan.kind == LevelTextPlan::Kind::Fail) {
    kind["failureTimes"] = plan.failureTimes;
    kind["afterTimesShow"] = plan.afterTimesShow;
  }
  entry["components"].push_back(std::move(kind));
  return entry;
}

}  // namespace

std::optional<std::map<std::string, std::vector<LevelTextPlan>>> ReadLevelTexts(std::string_view text,
                                                                                 std::string& error) {
  eng::Json doc;
  if (!eng::ParseJson(text, doc, error)) return std::nullopt;
  if (!doc.is_object()) {
    error = "expected {\"<stage>\": [level texts], ...}";
    return std::nullopt;
  }
  std::map<std::string, std::vector<LevelTextPlan>> stages;
  for (auto stage = doc.begin(); stage != doc.end(); ++stage) {
    if (!stage.value().is_array()) {
      error = stage.key() + ": expected a list of level texts";
      return std::nullopt;
    }
    for (const eng::Json& entry : stage.value()) {
      auto plan = ReadOne(entry, error);
      if (!plan) {
        error = stage.key() + ": " + error;
        return std::nullopt;
      }
      // A stage's key is created by its first text, so a stage with an empty list is absent from
      // the result.
      stages[stage.key()].push_back(std::move(*plan));
    }
  }
  return stages;
}

std::string WithLevelTexts(const std::string& sceneText, const std::vector<LevelTextPlan>& texts,
                           const eng::Json& levelTextTemplate) {
  // With no texts the scene comes back byte for byte, without a new layout.
  if (texts.empty()) return sceneText;
  eng::Json scene;
  std::string error;
  if (!eng::ParseJson(sceneText, scene, error) || !scene.contains("objects")) return sceneText;
  for (const LevelTextPlan& plan : texts) scene["objects"].push_back(TextEntry(plan, levelTextTemplate));
  return LayoutJson(scene);
}

}  // namespace stage_maker
