#pragma once
#include <string>
#include <string_view>

namespace eng {

// The text clipboard shared with other programs. The window uses the desktop's; headless runs
// and tests keep one in memory.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // "" when the clipboard holds no text.
  virtual std::string Text() = 0;
  virtual bool SetText(const std::string& text) = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  std::string Text() override { return text_; }
  bool SetText(const std::string& text) override {
    text_ = text;
    return true;
  }

 private:
  std::string text_;
};

// The installed services' clipboard. Text that is not UTF-8 reads as "" and is refused when
// set (one log line), so no field ever receives it.
std::string ClipboardText();
bool SetClipboardText(std::string_view text);

}  // namespace eng
