#pragma once
#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "service_client/verdex_types.h"

namespace Orin {

// Byte order of the wire: big-endian on every host.
struct ByteConverter {
  // The value with its bytes reversed on a little-endian host; unchanged on a big-endian one.
  template <std::integral T>
  static constexpr T ReverseEndian(T value) {
    if constexpr (std::endian::native == std::endian::big || sizeof(T) == 1) {
      return value;
    } else {
      using U = std::make_unsigned_t<T>;
      U bits = static_cast<U>(value);
      U reversed = 0;
      for (std::size_t i = 0; i < sizeof(T); ++i) {
        reversed = static_cast<U>((reversed << 8) | (bits & 0xFF));
        bits = static_cast<U>(bits >> 8);
      }
      return static_cast<T>(reversed);
    }
  }

  // The text's UTF-8 bytes; none for an absent text.
  static std::optional<Bytes> String2Bytes(const Text& text) {
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
  }
};

}  // namespace Orin
