#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage_maker {

enum class StageForm { Classic, Challenge };

struct MelodyNote {
  std::string note;  // as level text names it: "C4", "F4#"
  double beat = 0;   // onset, in beats
};

// One melody source: a public-domain tune and the stage it becomes.
struct Melody {
  std::string name;  // classic: the stage scene's name; challenge: its key in "Node" ("h001")
  std::string title;
  StageForm form = StageForm::Classic;
  std::string chapter;  // classic stages: a chapter of the chapters file
  bool hidden = false;  // classic stages: listed among the chapter's hidden stages
  double tempo = 90;    // beats per minute
  int degree = 1;
  float speed = 0;  // classic stages: the ripple's growth (WaveSpeed); 0 takes the default
  std::vector<MelodyNote> notes;  // onsets never fall
  // Classic stages only: the notes (0-based here, 1-based in the file) whose nodes start away
  // from their place and must be dragged there; whether an anchor holds each place; how many
  // mufflers wait beyond the last note.
  std::vector<std::size_t> movable;
  std::vector<std::size_t> oneUse;  // notes whose nodes have one use layer: they sound once, then close
  bool anchors = false;
  int mufflers = 0;
  // A reflector that takes the ripple over after this many notes: the later notes sound from
  // the reflector's ripple. 0: none.
  std::size_t reflectAfter = 0;

  // Onsets in seconds from the first note, each moved to the nearest whole frame.
  std::vector<double> OnsetSeconds(double frameSeconds) const;
};

// Reads and checks a melody file. On failure returns nothing and one line in `error`.
std::optional<Melody> ReadMelody(std::string_view text, std::string& error);

}  // namespace stage_maker
