#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/rgb_image.h"
#include "platform/render/rgba_image.h"

namespace eng {

// 8-bit RGB PNG bytes of the picture; empty (logged) when the picture is malformed.
std::vector<uint8_t> EncodePng(const RgbImage& image);
// Encodes and writes the file; false with one log line when encoding or writing fails.
bool WritePng(const std::string& path, const RgbImage& image);
// Any PNG libpng reads, converted to 8-bit RGB (alpha dropped); nullopt (logged) when the
// bytes are not a readable PNG or the picture is larger than 8192 pixels a side.
std::optional<RgbImage> DecodePng(std::span<const uint8_t> bytes);

// The same with alpha kept (pictures without alpha come out opaque). With `error` given, a
// refusal is not logged but described there, so the caller can name the file in its own line.
std::optional<RgbaImage> DecodePngRgba(std::span<const uint8_t> bytes, std::string* error = nullptr);
// 8-bit RGBA PNG bytes; empty (logged) when the picture is malformed.
std::vector<uint8_t> EncodePngRgba(const RgbaImage& image);
bool WritePng(const std::string& path, const RgbaImage& image);

}  // namespace eng
