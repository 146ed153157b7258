#pragma once
#include "platform/clipboard.h"

namespace eng {

// The desktop's clipboard through SDL (needs SDL video started).
class SdlClipboard : public Clipboard {
 public:
  std::string Text() override;
  bool SetText(const std::string& text) override;
};

}  // namespace eng
