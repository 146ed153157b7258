/*
 * Checks the pair FormatTextNumber and ParseTextNumber, which turn floats into decimal text and
 * back. The format is compared with a table and, over a wide sample of floats, with the C
 * library's own output. Further tests cover NaN and infinity, which are written as readable
 * numbers with a logged error, and texts the parser must refuse. The last fixture changes the
 * process-wide locales to show that neither direction depends on them, and then restores them.
 */
#include "platform/json/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/log.h"

namespace eng {
namespace {

struct FormatCase {
  float value;
  const char* text;
};

TEST(FormatTextNumber, WritesSevenDigitGeneralForm) {
  // Seven significant digits are kept and trailing zeros dropped. Fixed notation covers decimal
  // exponents from -4 to 6, so 9999999 stays as it is and 10000000 turns into 1E+07. The exponent
  // is taken after rounding: 0.000099999997 rounds to 1.000000E-04 and is therefore written as
  // 0.0001. Negative zero loses its sign.
  const FormatCase cases[] = {
      {0.5f, "0.5"},
      {-3.0f, "-3"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {0.1f, "0.1"},
      {123.456f, "123.456"},
      {1e-5f, "1E-05"},
      {1e-4f, "0.0001"},
      {-0.00012345f, "-0.00012345"},
      {0.00009999999f, "9.999999E-05"},
      {0.000099999997f, "0.0001"},  // rounds up into fixed notation
      {0.99999994f, "0.9999999"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {1e30f, "1E+30"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatTextNumber(c.value), c.text) << "value " << c.value;
  }
}

// Every few thousandth float, negative ones and denormals included.
std::vector<float> SampledFloats() {
  std::vector<float> values;
  // The counter has 64 bits because a 32-bit one would wrap around and never pass the end. The
  // step visits 65552 bit patterns, and since it is odd the low bits vary too, which a step of
  // 65536 would leave at zero.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
    const auto pattern = static_cast<std::uint32_t>(bits);
    float value = 0.0f;
    std::memcpy(&value, &pattern, sizeof value);
    // Drops the patterns that stand for NaN and the infinities, which have a test of their own.
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

std::string ReferenceText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return text;
}

TEST(FormatTextNumber, MatchesTheCLibraryAndReadsBack) {
  // Tests run in the C locale, where the C library's %.7G is the reference.
  for (const float value : SampledFloats()) {
    const std::string text = FormatTextNumber(value);
    // The comparison holds for negative zero as well, for which the C library would write "-0".
    const std::string reference = value == 0.0f ? "0" : ReferenceText(value);
    ASSERT_EQ(text, reference) << "bits of " << value;
    const std::optional<float> back = ParseTextNumber(text);
    ASSERT_TRUE(back.has_value()) << text;
    // The value read back is compared with the text, not with the original float, because seven
    // digits cannot tell all floats apart: 0.99999994 is written as 0.9999999, which reads as the
    // float next below it.
    EXPECT_EQ(*back, std::strtof(reference.c_str(), nullptr)) << text;
  }
}

TEST(FormatTextNumber, NonFiniteValuesWriteReadableTextsAndLog) {
  std::vector<std::string> errors;
  // The errors are expected here, so their echo is turned off while the three calls run.
  SetLogEcho(false);
  const int listener = AddLogListener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  const std::string nan = FormatTextNumber(std::numeric_limits<float>::quiet_NaN());
  const std::string inf = FormatTextNumber(std::numeric_limits<float>::infinity());
  const std::string negativeInf = FormatTextNumber(-std::numeric_limits<float>::infinity());
  // The listener writes into a local vector, so it must be gone before the test returns. It also
  // stops counting here, which leaves one error for each of the three format calls.
  RemoveLogListener(listener);
  SetLogEcho(true);

  EXPECT_EQ(nan, "0");
  // Infinity takes the text of the largest float. Rounded to seven digits, that text lies just
  // below the real maximum, so it can be read back.
  EXPECT_EQ(inf, "3.402823E+38");
  EXPECT_EQ(negativeInf, "-3.402823E+38");
  EXPECT_TRUE(ParseTextNumber(inf).has_value());
  EXPECT_EQ(errors.size(), 3u);
}

struct ParseCase {
  const char* text;
  float value;
};

TEST(ParseTextNumber, ReadsDecimalTexts) {
  const ParseCase cases[] = {
      {"0.5", 0.5f},
      {"-3", -3.0f},
      {"+2", 2.0f},
      {"007", 7.0f},
      {"5.", 5.0f},
      {".25", 0.25f},
      {"1E-05", 1e-5f},
      {"1e5", 1e5f},
      {"2.5E+3", 2500.0f},
      {"0.3333333", 0.3333333f},
      {"1.234568E+07", 12345680.0f},
      {"3.402823E+38", 3.402823e38f},
      {"1.401298E-45", std::numeric_limits<float>::denorm_min()},
      {"1E-50", 0.0f},  // too small for a float: zero
  };
  for (const ParseCase& c : cases) {
    const std::optional<float> value = ParseTextNumber(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
  // A plain comparison cannot show this, since -0 equals 0; the sign bit tells that a value too
  // small for a float keeps its sign.
  EXPECT_TRUE(std::signbit(*ParseTextNumber("-1E-50")));
}

TEST(ParseTextNumber, RefusesWhatIsNotAPlainDecimal) {
  // Spaces, hexadecimal, names of special values, commas and unfinished exponents are all refused,
  // although strtof would read several of them at least in part. 3.402824E+38 is the nearest
  // seven-digit text above the largest float and counts as overflow, while a value that is too
  // small is read as zero.
  const char* const refused[] = {
      "",     " 1",    "1 ",           "0x1A",     "0X1a",  "nan",   "NaN",    "-nan",
      "inf",  "-inf",  "Infinity",     "infinity", "1e",    "1e+",   "e5",     ".",
      "-",    "+",     "--1",          "+-1",      "1.2.3", "1,5",   "12abc",  "1_000",
      "3.5e38", "-1e39", "3.402824E+38", "1e999999999999999999",
      "\xEF\xBC\x91",  // a full-width digit
  };
  for (const char* text : refused) {
    EXPECT_FALSE(ParseTextNumber(text).has_value()) << '"' << text << '"';
  }
  // The explicit length keeps the NUL in the view; without it the text would be a valid "1".
  EXPECT_FALSE(ParseTextNumber(std::string_view("1\0", 2)).has_value());
}

// A numeric punctuation that writes and reads a comma as the decimal point.
struct CommaPunctuation : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class CommaLocale : public ::testing::Test {
 protected:
  // A null name only asks for the current locale. The answer is copied because a later setlocale
  // call may overwrite the returned text.
  void SetUp() override { savedC_ = std::setlocale(LC_ALL, nullptr); }
  void TearDown() override {
    // The C++ locale goes back first because setting a named global locale also sets the C locale;
    // the saved C locale then has the last word.
    std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }

  static void ExpectLocaleFreeNumbers() {
    EXPECT_EQ(FormatTextNumber(0.5f), "0.5");
    EXPECT_EQ(FormatTextNumber(-1234.5f), "-1234.5");
    EXPECT_EQ(FormatTextNumber(1.234568e7f), "1.234568E+07");
    EXPECT_EQ(ParseTextNumber("0.5"), 0.5f);
    EXPECT_FALSE(ParseTextNumber("0,5").has_value());
    Json parsed;
    std::string error;
    ASSERT_TRUE(ParseJson("[0.5]", parsed, error)) << error;
    EXPECT_EQ(parsed[0].get<double>(), 0.5);
  }

 private:
  std::string savedC_;
  // A default-constructed locale is a copy of the global one, so the fixture captures the old
  // state as it is built, before the test changes anything.
  std::locale savedCpp_;
};

TEST_F(CommaLocale, CppGlobalLocaleLeavesTextNumbersAlone) {
  // The new locale takes over the facet and deletes it, so the bare new does not leak.
  std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
  ExpectLocaleFreeNumbers();
}

TEST_F(CommaLocale, CLocaleLeavesTextNumbersAlone) {
  const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                               "ru_RU.UTF-8", "es_ES.UTF-8"};
  bool installed = false;
  for (const char* name : names) {
    // A name can be unknown to the system, or known but without a decimal comma, so the test looks
    // at the separator that is really in force.
    if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
      installed = true;
      break;
    }
  }
  // Which locales are installed depends on the machine, so finding none skips the test instead of
  // failing it.
  if (!installed) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ExpectLocaleFreeNumbers();
}

}  // namespace
}  // namespace eng
