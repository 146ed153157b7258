/*
 * Maps note names to the audio clips held in one component's fields. ClipForNote turns a name into
 * an index through NoteIndex and passes it to ClipAt, which picks the field from a table of member
 * pointers. The registration at the end separately ties each field to its name in the data.
 */
#include "core/all_node_audio.h"

#include <array>

#include "platform/component_type.h"

namespace game {

namespace {

using ClipField = eng::ClipRef AllNodeAudio::*;

// Member pointers name fields without an object, so one static table serves any instance. The
// order is by letter, then octave, with the sharp after its natural, not by pitch: A2 is 0, A2s is
// 1, A3 is 2 and G4s is 36. An entry left out would still compile, but it would shift the later
// notes and leave a null member pointer at the end.
const std::array<ClipField, kNoteCount>& ClipFields() {
  static const std::array<ClipField, kNoteCount> fields = {
    &AllNodeAudio::A2,
    &AllNodeAudio::A2s,
    &AllNodeAudio::A3,
    &AllNodeAudio::A3s,
    &AllNodeAudio::A4,
    &AllNodeAudio::A4s,
    &AllNodeAudio::B2,
    &AllNodeAudio::B3,
    &AllNodeAudio::B4,
    &AllNodeAudio::C2,
    &AllNodeAudio::C2s,
    &AllNodeAudio::C3,
    &AllNodeAudio::C3s,
    &AllNodeAudio::C4,
    &AllNodeAudio::C4s,
    &AllNodeAudio::C5,
    &AllNodeAudio::D2,
    &AllNodeAudio::D2s,
    &AllNodeAudio::D3,
    &AllNodeAudio::D3s,
    &AllNodeAudio::D4,
    &AllNodeAudio::D4s,
    &AllNodeAudio::E2,
    &AllNodeAudio::E3,
    &AllNodeAudio::E4,
    &AllNodeAudio::F2,
    &AllNodeAudio::F2s,
    &AllNodeAudio::F3,
    &AllNodeAudio::F3s,
    &AllNodeAudio::F4,
    &AllNodeAudio::F4s,
    &AllNodeAudio::G2,
    &AllNodeAudio::G2s,
    &AllNodeAudio::G3,
    &AllNodeAudio::G3s,
    &AllNodeAudio::G4,
    &AllNodeAudio::G4s};
  return fields;
}

}  // namespace

void AllNodeAudio::OnCreate() { instance_ = this; }

eng::ClipRef AllNodeAudio::ClipForNote(std::string_view note) const {
  // The test is for a found index, not its value, so A2 at index 0 still gets its clip.
  const auto index = NoteIndex(note);
  return index ? ClipAt(*index) : eng::ClipRef{};
}

// at() throws std::out_of_range for an index past the table. The reference points into this
// component and must not outlive it.
const eng::ClipRef& AllNodeAudio::ClipAt(std::size_t index) const { return this->*ClipFields().at(index); }

// A new note needs a field, a line here and an entry in ClipFields() at its NoteNames() position.
RS_REGISTER_COMPONENT(AllNodeAudio, "AllNodeAudio") {
  t.Field("A2", &AllNodeAudio::A2);
  t.Field("A2s", &AllNodeAudio::A2s);
  t.Field("A3", &AllNodeAudio::A3);
  t.Field("A3s", &AllNodeAudio::A3s);
  t.Field("A4", &AllNodeAudio::A4);
  t.Field("A4s", &AllNodeAudio::A4s);
  t.Field("B2", &AllNodeAudio::B2);
  t.Field("B3", &AllNodeAudio::B3);
  t.Field("B4", &AllNodeAudio::B4);
  t.Field("C2", &AllNodeAudio::C2);
  t.Field("C2s", &AllNodeAudio::C2s);
  t.Field("C3", &AllNodeAudio::C3);
  t.Field("C3s", &AllNodeAudio::C3s);
  t.Field("C4", &AllNodeAudio::C4);
  t.Field("C4s", &AllNodeAudio::C4s);
  t.Field("C5", &AllNodeAudio::C5);
  t.Field("D2", &AllNodeAudio::D2);
  t.Field("D2s", &AllNodeAudio::D2s);
  t.Field("D3", &AllNodeAudio::D3);
  t.Field("D3s", &AllNodeAudio::D3s);
  t.Field("D4", &AllNodeAudio::D4);
  t.Field("D4s", &AllNodeAudio::D4s);
  t.Field("E2", &AllNodeAudio::E2);
  t.Field("E3", &AllNodeAudio::E3);
  t.Field("E4", &AllNodeAudio::E4);
  t.Field("F2", &AllNodeAudio::F2);
  t.Field("F2s", &AllNodeAudio::F2s);
  t.Field("F3", &AllNodeAudio::F3);
  t.Field("F3s", &AllNodeAudio::F3s);
  t.Field("F4", &AllNodeAudio::F4);
  t.Field("F4s", &AllNodeAudio::F4s);
  t.Field("G2", &AllNodeAudio::G2);
  t.Field("G2s", &AllNodeAudio::G2s);
  t.Field("G3", &AllNodeAudio::G3);
  t.Field("G3s", &AllNodeAudio::G3s);
  t.Field("G4", &AllNodeAudio::G4);
  t.Field("G4s", &AllNodeAudio::G4s);
}

}  // namespace game
