/*
 * Reads one melody file into a Melody and turns its beats into onset times. ReadMelody goes from
 * the required fields to the notes and then to the optional puzzle pieces; that order is needed
 * because the pieces refer to notes by number and are checked against how many there are. The
 * first problem ends the reading with a message that names the field, so a returned Melody has
 * passed every check here. OnsetSeconds is called later, when the length of a game frame is known.
 */
#include "melody.h"

#include <algorithm>
#include <cmath>

#include "core/note_names.h"
#include "platform/json/json.h"
#include "platform/json/strict_reader.h"
#include "platform/scene_data.h"

namespace stage_maker {
namespace {

// The tempo message in ReadMelody spells out both limits as text, so change them together.
constexpr double kSlowestTempo = 30;
constexpr double kFastestTempo = 240;
constexpr int kMostMufflers = 3;

bool ReadNote(const eng::Json& entry, std::size_t index, MelodyNote& out, std::string& error) {
  const std::string at = "notes[" + std::to_string(index) + "]";
  // The shape is checked in full before the values are taken out, as the conversions below rely on
  // it.
  if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_number()) {
    error = at + ": expected [\"note\", beat]";
    return false;
  }
  out.note = entry[0].get<std::string>();
  out.beat = entry[1].get<double>();
  if (!game::NoteIndex(out.note)) {
    error = at + ": \"" + out.note + "\" is not a note from C2 to C5 (sharps as \"F4#\")";
    return false;
  }
  if (!std::isfinite(out.beat) || out.beat < 0) {
    error = at + ": the beat must be a number from 0 on";
    return false;
  }
  return true;
}

// The optional pieces of a classic stage: movable nodes, anchors, mufflers, a hidden place.
// A list of note numbers (from 1) under `key`, kept 0-based in `out`.
bool ReadNoteNumbers(const eng::Json& doc, const char* key, std::size_t noteCount, std::vector<std::size_t>& out,
                     std::string& error) {
  // A missing key is no error and leaves the list as it was.
  if (!doc.contains(key)) return true;
  const eng::Json& list = doc[key];
  if (!list.is_array()) {
    error = std::string(key) + ": expected a list of note numbers";
    return false;
  }
  for (const eng::Json& entry : list) {
    // Compared as a signed wide integer before the conversion below: a 0 let through would become
    // a huge index after the subtraction. With 8 notes, 1 to 8 pass and are kept as 0 to 7.
    const bool inRange = entry.is_number_integer() && entry.get<long long>() >= 1 &&
                         entry.get<long long>() <= static_cast<long long>(noteCount);
    if (!inRange) {
      error = std::string(key) + ": note numbers run from 1 to " + std::to_string(noteCount);
      return false;
    }
    const auto index = static_cast<std::size_t>(entry.get<long long>() - 1);
    if (std::find(out.begin(), out.end(), index) != out.end()) {
      error = std::string(key) + ": note " + std::to_string(index + 1) + " is named twice";
      return false;
    }
    out.push_back(index);
  }
  return true;
}

// Needs the notes and the form to be set already. Later checks here also use lists filled by
// earlier ones, so the blocks cannot be reordered freely.
bool ReadPuzzlePieces(const eng::Json& doc, Melody& melody, std::string& error) {
  if (!ReadNoteNumbers(doc, "movable", melody.notes.size(), melody.movable, error) ||
      !ReadNoteNumbers(doc, "oneUse", melody.notes.size(), melody.oneUse, error))
    return false;
  // Keeps the two lists disjoint. Both are 0-based by now, hence the + 1 in the message.
  for (std::size_t index : melody.oneUse) {
    if (std::find(melody.movable.begin(), melody.movable.end(), index) != melody.movable.end()) {
      error = "oneUse: note " + std::to_string(index + 1) + " is movable; a node is one or the other";
      return false;
    }
  }
  if (doc.contains("anchors")) {
    if (!doc["anchors"].is_boolean()) {
      error = "anchors: expected true or false";
      return false;
    }
    melody.anchors = doc["anchors"].get<bool>();
    // Only true needs movable nodes; an explicit false is accepted without them.
    if (melody.anchors && melody.movable.empty()) {
      error = "anchors: anchors hold movable nodes; name some in \"movable\"";
      return false;
    }
  }
  if (doc.contains("mufflers")) {
    const eng::Json& mufflers = doc["mufflers"];
    if (!mufflers.is_number_integer() || mufflers.get<long long>() < 0 || mufflers.get<long long>() > kMostMufflers) {
      error = "mufflers: expected 0 to " + std::to_string(kMostMufflers);
      return false;
    }
    melody.mufflers = static_cast<int>(mufflers.get<long long>());
  }
  if (doc.contains("hidden")) {
    if (!doc["hidden"].is_boolean()) {
      error = "hidden: expected true or false";
      return false;
    }
    melody.hidden = doc["hidden"].get<bool>();
  }
  if (doc.contains("reflectAfter")) {
    const eng::Json& after = doc["reflectAfter"];
    // The last note is left out of the range on purpose: at least one note must remain for the
    // reflector's ripple to sound. With 5 notes, 1 to 4 are accepted.
    const bool inRange = after.is_number_integer() && after.get<long long>() >= 1 &&
                         after.get<long long>() < static_cast<long long>(melody.notes.size());
    if (!inRange) {
      error = "reflectAfter: expected a note number from 1 to " + std::to_string(melody.notes.size() - 1);
      return false;
    }
    melody.reflectAfter = static_cast<std::size_t>(after.get<long long>());
    // Works because mufflers and movable nodes were read above. One-use nodes may stand beside a
    // reflector.
    if (melody.mufflers > 0 || !melody.movable.empty()) {
      error = "reflectAfter: a stage with a reflector has no mufflers and no movable nodes";
      return false;
    }
  }
  // Anchors need no mention, as they were already refused without movable nodes.
  const bool puzzle = melody.reflectAfter > 0 || !melody.movable.empty() || !melody.oneUse.empty() || melody.mufflers > 0 || melody.hidden;
  if (puzzle && melody.form != StageForm::Classic) {
    error = "reflectors, movable and one-use nodes, mufflers and hidden stages are for classic stages";
    return false;
  }
  return true;
}

}  // namespace

std::vector<double> Melody::OnsetSeconds(double frameSeconds) const {
  std::vector<double> onsets;
  if (notes.empty()) return onsets;
  // Time starts at the first note, so silence written before it is dropped and the first onset is
  // 0.
  const double first = notes.front().beat;
  for (const MelodyNote& n : notes) {
    const double seconds = (n.beat - first) * 60.0 / tempo;
    // Every onset is measured from the first note and then rounded to a whole frame, so rounding
    // errors do not add up along the melody. At tempo 90, one beat is 0.667 s; with frames of 0.02
    // s that is 33.3 frames, rounded to 33, or 0.66 s.
    onsets.push_back(std::round(seconds / frameSeconds) * frameSeconds);
  }
  return onsets;
}

std::optional<Melody> ReadMelody(std::string_view text, std::string& error) {
  eng::Json doc;
  if (!eng::ParseJson(text, doc, error)) return std::nullopt;
  eng::StrictReader reader;
  const eng::JsonView root = reader.Object(reader.Root(doc));
  Melody melody;
  std::string form;
  reader.String(root, "name", melody.name);
  reader.String(root, "title", melody.title);
  reader.String(root, "form", form);
  // Optional at this point because only a classic stage must have one, which is tested once the
  // form is known.
  reader.String(root, "chapter", melody.chapter, eng::Need::Optional);
  reader.Int(root, "degree", melody.degree);
  reader.Array(root, "notes");
  // One test covers all the reads above. After it, the notes are known to be an array and the
  // strings can be used.
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  // The name becomes part of a file path for a classic stage and a key for a challenge level, so
  // it is checked before anything else uses it.
  if (!eng::SceneData::IsSafeName(melody.name)) {
    error = "name: \"" + melody.name + "\" cannot name a scene or a level";
    return std::nullopt;
  }
  if (form != "classic" && form != "challenge") {
    error = "form: expected \"classic\" or \"challenge\"";
    return std::nullopt;
  }
  melody.form = form == "classic" ? StageForm::Classic : StageForm::Challenge;
  if (melody.form == StageForm::Classic && melody.chapter.empty()) {
    error = "chapter: a classic stage needs one";
    return std::nullopt;
  }
  if (melody.degree < 1 || melody.degree > 3) {
    error = "degree: expected 1, 2 or 3";
    return std::nullopt;
  }
  const eng::Json* tempo = doc.contains("tempo") ? &doc["tempo"] : nullptr;
  // The comparisons are written as negations so that a value that is not a number fails them too.
  if (!tempo || !tempo->is_number() || !(tempo->get<double>() >= kSlowestTempo) || !(tempo->get<double>() <= kFastestTempo)) {
    error = "tempo: expected beats per minute from 30 to 240";
    return std::nullopt;
  }
  melody.tempo = tempo->get<double>();
  // Without this key the speed keeps its default; the planner takes anything not above 0 to mean
  // the base scene's speed.
  if (doc.contains("speed")) {
    const eng::Json& speed = doc["speed"];
    if (!speed.is_number() || !(speed.get<double>() > 0)) {
      error = "speed: expected a ripple growth above 0";
      return std::nullopt;
    }
    melody.speed = speed.get<float>();
  }
  const eng::Json& notes = doc["notes"];
  if (notes.empty()) {
    error = "notes: a melody needs at least one note";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < notes.size(); ++i) {
    MelodyNote note;
    if (!ReadNote(notes[i], i, note, error)) return std::nullopt;
    // Equal beats are allowed and make a chord. Beats 0, 1, 1, 2 pass, while 0, 2, 1 stops at
    // notes[2].
    if (!melody.notes.empty() && note.beat < melody.notes.back().beat) {
      error = "notes[" + std::to_string(i) + "]: onsets must not fall";
      return std::nullopt;
    }
    melody.notes.push_back(note);
  }
  return ReadPuzzlePieces(doc, melody, error) ? std::optional<Melody>(std::move(melody)) : std::nullopt;
}

}  // namespace stage_maker
