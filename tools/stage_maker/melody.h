#pragma once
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
  double tempo = 90;    // beats per minute
  int degree = 1;
  float speed = 0;  // classic stages: the ripple's growth (WaveSpeed); 0 takes the default
  std::vector<MelodyNote> notes;  // onsets never fall

  // Onsets in seconds from the first note, each moved to the nearest whole frame.
  std::vector<double> OnsetSeconds(double frameSeconds) const;
};

// Reads and checks a melody file. On failure returns nothing and one line in `error`.
std::optional<Melody> ReadMelody(std::string_view text, std::string& error);

}  // namespace stage_maker
