/*
 * Sends generated pictures through the PNG encoder and decoder, in memory and by way of a file,
 * and compares size and bytes. The failure tests share one contract: the result is empty or false
 * and exactly one line is logged, whether the fault lies in the path, the picture or the bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/png_codec.h"
#include "render_test_support.h"

namespace eng {
namespace {

// Neighbouring pixels, rows and channels get different values, so a swapped channel or shifted row
// shows up. Pixel (1, 0), for example, is 37, 138, 239.
RgbImage Pattern(int width, int height) {
  RgbImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) image.rgb.push_back(static_cast<uint8_t>((x * 37 + y * 11 + c * 101) % 256));
  return image;
}

void ExpectSamePicture(const RgbImage& a, const RgbImage& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.rgb, b.rgb);
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Png, RoundTripKeepsEveryPixel) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{300, 2}}) {
    RgbImage image = Pattern(w, h);
    std::vector<uint8_t> bytes = EncodePng(image);
    // Eight bytes are the PNG signature alone; a real picture needs more.
    ASSERT_GT(bytes.size(), 8u);
    auto decoded = DecodePng(bytes);
    ASSERT_TRUE(decoded.has_value()) << w << "x" << h;
    ExpectSamePicture(*decoded, image);
  }
}

TEST(Png, WritesAFileThatDecodesBack) {
  auto path = std::filesystem::path(::testing::TempDir()) / "render_png_write_test.png";
  RgbImage image = Pattern(16, 9);
  ASSERT_TRUE(WritePng(path.string(), image));
  auto decoded = DecodePng(ReadAll(path));
  ASSERT_TRUE(decoded.has_value());
  ExpectSamePicture(*decoded, image);
  std::filesystem::remove(path);
}

TEST(Png, WriteFailureIsOneLogLine) {
  auto blocker = std::filesystem::path(::testing::TempDir()) / "render_png_blocker";
  std::ofstream(blocker) << "a file, not a folder";
  // Three ways a path can fail: its parent is a plain file, its folder does not exist, or it names
  // a folder itself. The log capture is made anew for each, so the count is per path.
  for (auto path : {blocker / "shot.png", std::filesystem::path("/no/such/folder/shot.png"), std::filesystem::path(::testing::TempDir())}) {
    test::LogCapture log;
    EXPECT_FALSE(WritePng(path.string(), Pattern(4, 4))) << path;
    EXPECT_EQ(log.lines.size(), 1u) << path;
  }
  std::filesystem::remove(blocker);
}

TEST(Png, MalformedInputIsRefusedWithoutCrashing) {
  test::LogCapture log;
  EXPECT_TRUE(EncodePng(RgbImage{}).empty());
  // A 4 x 4 picture needs 4 * 4 * 3 = 48 bytes and gets 10.
  EXPECT_TRUE(EncodePng(RgbImage{4, 4, std::vector<uint8_t>(10)}).empty()) << "too few pixels";

  std::vector<uint8_t> good = EncodePng(Pattern(20, 20));
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> corrupt = good;
  // Damage starts behind the 8-byte signature and the 25-byte header chunk, so the input still
  // looks like a PNG at first. XOR with a non-zero value changes each byte it touches.
  for (size_t i = 40; i < corrupt.size(); i += 7) corrupt[i] ^= 0x5A;
  std::vector<uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const std::vector<uint8_t>* bytes : {&truncated, &corrupt, &garbage}) EXPECT_FALSE(DecodePng(*bytes).has_value());
  EXPECT_FALSE(DecodePng({}).has_value());
  // Two refused encodes, three bad inputs and the empty one.
  EXPECT_EQ(log.lines.size(), 6u) << "one line per refusal";
}

}  // namespace
}  // namespace eng
