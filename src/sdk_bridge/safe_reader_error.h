#pragma once
#include <string>
#include <string_view>

namespace Tavi {

// A JSON reader's error line without the text it quotes from the message (a token may stand
// there): everything from "; last read:" on is cut.
std::string SafeReaderError(std::string_view error);

}  // namespace Tavi
