/*
 * Walks text one UTF-8 sequence at a time, either to rewrite it for a log or to check it. Both
 * walks rest on one decoder, which returns 0 for a malformed sequence: the check stops there,
 * while the log text shows that byte in hex and resumes at the next.
 */
#include "platform/storage/text_safety.h"

#include <cstdint>
#include <cstdio>

namespace eng {
namespace {

// The length of the well-formed UTF-8 sequence at `at` and its code point; 0 when the bytes
// there are no such sequence.
std::size_t SequenceAt(std::string_view text, std::size_t at, std::uint32_t& code) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t extra = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads 0xC0 and 0xC1 could only begin overlong forms, so this range opens at 0xC2 and needs
    // no later test.
    extra = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() - at <= extra) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (next & 0x3F);
  }
  const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return extra + 1;
}

bool IsControl(std::uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

std::string Escaped(const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string PrintableForLog(std::string_view text, std::size_t maxBytes) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::uint32_t code = 0;
    const std::size_t length = SequenceAt(text, at, code);
    std::string piece;
    if (length == 0) {
      piece = Escaped("\\x%02X", static_cast<unsigned char>(text[at]));
    } else if (IsControl(code)) {
      piece = Escaped(code < 0x80 ? "\\x%02X" : "\\u%04X", code);
    } else {
      piece = text.substr(at, length);
    }
    // Pieces go in whole or not at all; the dots come on top of maxBytes.
    if (out.size() + piece.size() > maxBytes) return out + "...";
    out += piece;
    at += length == 0 ? 1 : length;
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::uint32_t code = 0;
    const std::size_t length = SequenceAt(text, at, code);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace eng
