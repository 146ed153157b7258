#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "ui/csv.h"
#include "ui/language_follower.h"

namespace game {

// The iPhone's caption component. At creation it gives its label the font of the player's
// language (English also the size 85); at its first frame, on iPhone only, it replaces the
// label's authored text by the text of the table row (from the second row on) that holds it.
// A language picked later does the same again from the authored text and size.
class FileController : public eng::Component, public LanguageFollower {
 public:
  float englishSize = 85;  // the caption's size in English (data: each label may set its own)

  void OnCreate() override;
  void OnFirstFrame() override;
  void FollowLanguage() override;

 private:
  void SetFont();
  void Translate();

  bool translated_ = false;
  std::string authored_;
  float authoredSize_ = 0;
};

// The text of `caption` in `language` from the rows 1 to count - 1 of the iPhone's table: the
// first row whose first field is the caption; none when no row has it or it is too short.
std::optional<std::string> IphoneCaption(const std::vector<CsvRow>& rows, int count, const std::string& caption,
                                         int language);

}  // namespace game
