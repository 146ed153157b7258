/*
 * Accepts exactly three lower-case words as an alignment; any other value fails with an error and
 * leaves the output as it was.
 */
#include "platform/ui/text_align_field.h"

namespace eng {

bool ReadField(const FieldJson& v, TextAlign& out, const FieldContext&, std::string& error) {
  if (v == "left") out = TextAlign::Left;
  else if (v == "center") out = TextAlign::Center;
  else if (v == "right") out = TextAlign::Right;
  else {
    error = "expected \"left\", \"center\" or \"right\"";
    return false;
  }
  return true;
}

}  // namespace eng
