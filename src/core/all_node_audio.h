#pragma once
#include <string_view>

#include "core/note_names.h"
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"

namespace game {

// The note bank: one clip per note, its field named after the note with "s" for "#" (A2s holds
// "A2#"). Field order is the clip index 1 to 37, the order of NoteNames().
class AllNodeAudio : public eng::Component {
 public:
  static AllNodeAudio* Instance() { return instance_.get(); }

  eng::ClipRef A2, A2s, A3, A3s, A4, A4s, B2, B3, B4, C2;
  eng::ClipRef C2s, C3, C3s, C4, C4s, C5, D2, D2s, D3, D3s;
  eng::ClipRef D4, D4s, E2, E3, E4, F2, F2s, F3, F3s, F4;
  eng::ClipRef F4s, G2, G2s, G3, G3s, G4, G4s;

  // The clip of a note name written exactly; empty for any other text (the node stays silent).
  eng::ClipRef ClipForNote(std::string_view note) const;
  // Index 0 to 36 in NoteNames() order.
  const eng::ClipRef& ClipAt(std::size_t index) const;

  void OnCreate() override;

 private:
  static inline eng::Handle<AllNodeAudio> instance_;
};

}  // namespace game
