/*
 * Copies well-formed UTF-8 through and replaces each broken piece with one U+FFFD. The lead byte
 * fixes the sequence length and the range of the second byte.
 */
#include "service_client/utf8_text.h"

namespace Orin {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

struct Lead {
  std::size_t length;  // 0: not a lead byte
  std::uint8_t low, high;  // bounds of the second byte
};

Lead LeadOf(std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  // A smaller second byte would be an overlong form of a value below U+0800.
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  // Stops at 9F to keep out the surrogates, and must come before the wider E1 to EF test, which
  // also matches ED.
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  // A second byte above 8F would pass U+10FFFF.
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t b = bytes[i];
    if (b < 0x80) {
      text.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    const Lead lead = LeadOf(b);
    if (lead.length == 0) {
      text += kReplacement;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    for (std::size_t k = 1; k < lead.length && end < bytes.size(); ++k, ++end) {
      const std::uint8_t low = k == 1 ? lead.low : 0x80;
      const std::uint8_t high = k == 1 ? lead.high : 0xBF;
      // The offending byte is not consumed: E2 82 41 gives one U+FFFD, then the 41 is read afresh
      // as "A".
      if (bytes[end] < low || bytes[end] > high) break;
    }
    // Input that ends inside a sequence also falls short here and gives one replacement.
    if (end - i == lead.length) {
      text.append(reinterpret_cast<const char*>(bytes.data() + i), lead.length);
    } else {
      text += kReplacement;
    }
    i = end;
  }
  return text;
}

}  // namespace Orin
