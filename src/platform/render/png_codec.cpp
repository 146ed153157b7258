/*
 * Converts between in-memory pictures and PNG bytes through libpng, and writes encoded pictures to
 * disk. Encoding checks the dimensions against the pixel count, then libpng pushes its output into
 * a growing vector; decoding checks the signature, then libpng pulls from a span and converts what
 * it reads to 8-bit RGB or RGBA. A state struct carries the settings in and the results and error
 * text out, so a failed run leaves its reason where the caller can log it or hand it on.
 */
#include "platform/render/png_codec.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "platform/log.h"

// libpng reports errors by longjmp. Each function that calls setjmp keeps every value it
// touches afterwards in a state struct owned by its caller, so nothing in the jumping frame
// needs a destructor or changes between setjmp and the jump.

namespace eng {
namespace {

// Bounds what a header can make the decoder allocate for pixels: at most 8192 x 8192 x 4 bytes,
// which is 256 MiB.
constexpr int kMaxDecodeSide = 8192;

// A fixed array, so recording an error needs no allocation, even when memory has run out; longer
// messages are cut to 199 characters.
struct PngError {
  char text[200] = "unknown error";
};

// libpng requires that an error handler not return. The text is copied first, then the jump
// resumes at the setjmp of EncodeInto or DecodeInto, which frees the libpng structs and returns
// false.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngError*>(png_get_error_ptr(png));
  std::snprintf(error->text, sizeof error->text, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

// Warnings describe recoverable oddities of a file; the pixels are what count.
void OnPngWarning(png_structp, png_const_charp) {}

struct EncodeState {
  int width = 0;
  int height = 0;
  int channels = 3;  // 3: RGB, 4: RGBA
  const uint8_t* pixels = nullptr;
  std::vector<uint8_t> bytes;
  PngError error;
};

// Called by libpng for each piece of output. A C++ exception must not travel through libpng's C
// frames, so a failed allocation is caught here and turned into a libpng error.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<EncodeState*>(png_get_io_ptr(png));
  bool outOfMemory = false;
  try {
    state->bytes.insert(state->bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  // Raised after the handler has ended: a jump out of the catch block would skip the release of
  // the caught exception.
  if (outOfMemory) png_error(png, "out of memory");
}

// The output is already in memory. Passing null instead would select libpng's stdio flush, which
// treats the io pointer as a FILE*.
void FlushNothing(png_structp) {}

bool EncodeInto(EncodeState& state) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state.error, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Reached a second time, with a nonzero value, when a later libpng call fails. It must precede
  // the first write call, or the error handler would have no valid place to jump to.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &state, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(state.width), static_cast<png_uint_32>(state.height), 8,
               state.channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const size_t stride = static_cast<size_t>(state.width) * static_cast<size_t>(state.channels);
  // Rows are tightly packed, top row first: in an RGB picture 100 pixels wide, row 2 starts at
  // byte 600.
  for (int y = 0; y < state.height; ++y) png_write_row(png, const_cast<uint8_t*>(state.pixels) + static_cast<size_t>(y) * stride);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct DecodeState {
  std::span<const uint8_t> bytes;
  size_t offset = 0;
  int channels = 3;  // 3: alpha dropped, 4: kept (added opaque where the file has none)
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  std::vector<png_bytep> rows;
  PngError error;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* state = static_cast<DecodeState*>(png_get_io_ptr(png));
  // offset never passes the size, so the subtraction cannot wrap, whereas offset + length could
  // overflow. png_error does not return, so the copy runs only when enough bytes remain.
  if (length > state->bytes.size() - state->offset) png_error(png, "the data ends early");
  std::memcpy(out, state->bytes.data() + state->offset, length);
  state->offset += length;
}

bool DecodeInto(DecodeState& state) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state.error, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &state, ReadBytes);
  // Must come before png_read_info, which checks the header's dimensions against these limits.
  png_set_user_limits(png, kMaxDecodeSide, kMaxDecodeSide);
  png_read_info(png, info);
  // These transforms reduce the PNG colour types to one layout: palettes and low-depth grey expand
  // to 8 bits, a transparency chunk becomes alpha, and 16-bit samples lose their low byte. The
  // filler call adds opaque alpha only where none exists.
  png_set_expand(png);
  png_set_strip_16(png);
  if (state.channels == 3) png_set_strip_alpha(png);
  else png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  // Applies the transforms to info, so the row size read below describes converted rows, not those
  // in the file.
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const size_t stride = png_get_rowbytes(png, info);
  // The buffer is sized from this stride and callers assume packed pixels, so a 10-pixel RGBA row
  // must be exactly 40 bytes.
  if (stride != static_cast<size_t>(width) * static_cast<size_t>(state.channels)) png_error(png, "unexpected row layout");
  bool outOfMemory = false;
  try {
    state.pixels.resize(stride * height);
    state.rows.resize(height);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  if (outOfMemory) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < height; ++y) state.rows[y] = state.pixels.data() + y * stride;
  png_read_image(png, state.rows.data());
  // Reads on to the end chunk, so data cut off after the last pixel row still counts as a failure.
  png_read_end(png, nullptr);
  state.width = static_cast<int>(width);
  state.height = static_cast<int>(height);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// The sign test comes first because a negative int would become huge as size_t. The product is
// taken in size_t since int can overflow: 50000 x 50000 x 3 is 7.5 billion.
bool WellFormed(int width, int height, int channels, size_t bytes) {
  if (width <= 0 || height <= 0) return false;
  if (width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX) return false;
  return bytes == static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels);
}

std::vector<uint8_t> Encode(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  if (!WellFormed(width, height, channels, pixels.size())) {
    LogError("PNG encode: the picture is empty or its pixels do not match " + std::to_string(width) + "x" +
             std::to_string(height));
    return {};
  }
  EncodeState state;
  state.width = width;
  state.height = height;
  state.channels = channels;
  state.pixels = pixels.data();
  if (!EncodeInto(state)) {
    LogError(std::string("PNG encode failed: ") + state.error.text);
    return {};
  }
  // A member of a local is not moved implicitly on return; without the move the whole vector would
  // be copied.
  return std::move(state.bytes);
}

// Empty bytes mean that encoding failed and has already logged why, so nothing is logged again and
// an existing file stays untouched.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    LogError("cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Saved before fclose can overwrite it. The close is checked too, because buffered bytes may
  // reach the disk only then and a full disk shows up late.
  int writeErrno = errno;
  bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    LogError("cannot write " + path + ": " + std::strerror(written ? errno : writeErrno));
    // Removes the partial file so that no truncated PNG is left at the path.
    std::remove(path.c_str());
    return false;
  }
  return true;
}

// The decoded pixels; on failure the reason is logged, or handed over when `error` is given.
std::optional<DecodeState> Decode(std::span<const uint8_t> bytes, int channels, std::string* error) {
  std::string problem;
  DecodeState state;
  state.bytes = bytes;
  state.channels = channels;
  // The size test guards the 8-byte signature read. An empty problem afterwards is what marks
  // success.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) problem = "PNG decode: not a PNG";
  else if (!DecodeInto(state)) problem = std::string("PNG decode failed: ") + state.error.text;
  if (problem.empty()) return state;
  if (error) *error = problem;
  else LogError(problem);
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbImage& image) { return Encode(image.width, image.height, 3, image.rgb); }

std::vector<uint8_t> EncodePngRgba(const RgbaImage& image) { return Encode(image.width, image.height, 4, image.rgba); }

bool WritePng(const std::string& path, const RgbImage& image) { return WriteBytes(path, EncodePng(image)); }

bool WritePng(const std::string& path, const RgbaImage& image) { return WriteBytes(path, EncodePngRgba(image)); }

std::optional<RgbImage> DecodePng(std::span<const uint8_t> bytes) {
  std::optional<DecodeState> state = Decode(bytes, 3, nullptr);
  if (!state) return std::nullopt;
  return RgbImage{state->width, state->height, std::move(state->pixels)};
}

std::optional<RgbaImage> DecodePngRgba(std::span<const uint8_t> bytes, std::string* error) {
  std::optional<DecodeState> state = Decode(bytes, 4, error);
  if (!state) return std::nullopt;
  return RgbaImage{state->width, state->height, std::move(state->pixels)};
}

}  // namespace eng
