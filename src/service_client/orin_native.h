#pragma once
#include <cstdint>

namespace Orin {

// The entries of the native service-client library "orin", bound at their first call. An entry
// that cannot be bound throws std::runtime_error naming the library or the entry.
namespace native {

int Initialize(const std::uint8_t* data, std::uint32_t length);

}  // namespace native
}  // namespace Orin
