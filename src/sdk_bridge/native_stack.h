#pragma once
#include <string>

namespace Tavi {

// The calling thread's stack, innermost frame first, without the `skip` innermost frames: one
// line per frame, "Type.Method (parameters) " where the symbol is known, the module and offset
// where it is not.
std::string CurrentStackTrace(int skip);

}  // namespace Tavi
