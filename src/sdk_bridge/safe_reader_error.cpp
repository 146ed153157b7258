/*
 * Cuts an error at its quote marker; without one, npos keeps everything.
 */
#include "sdk_bridge/safe_reader_error.h"

namespace Tavi {

std::string SafeReaderError(std::string_view error) {
  const std::size_t quote = error.find("; last read:");
  return std::string(error.substr(0, quote));
}

}  // namespace Tavi
