// The binding to the adapter library: how values cross, and how missing pieces fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "sdk_bridge/android_connector.h"
#include "sdk_bridge/tavi_codes.h"
#include "support/sdk_fixture.h"

namespace {

using Tavi::AndroidConnector;
using Tavi::Bytes;
using Tavi::Text;

// What the probes below saw at the boundary.
struct Seen {
  bool called = false;
  bool textWasNull = false;
  std::string text;
  // Starts at -1, which neither true nor false crosses as, so a probe that never ran can't be
  // taken for one that did.
  std::int32_t truth = -1;
  const std::uint8_t* bytes = nullptr;
  std::int32_t length = -1;
  tavi_bool logoutAnswer = TAVI_FALSE;
  const char* recordAnswer = nullptr;
  bool recordIsNull = true;
};
// The probes are passed as plain function pointers and can't capture anything, so they report
// through this one global.
Seen seen;

void ProbeText(tavi_text authInfo) {
  seen.called = true;
  seen.textWasNull = authInfo == nullptr;
  // Null and empty text both end up as "" here; only textWasNull tells them apart.
  seen.text = authInfo ? authInfo : "";
}
tavi_bool ProbeTruth(tavi_bool isSwitch) {
  seen.truth = isSwitch;
  return TAVI_FALSE;
}
tavi_bool ProbeLogout() { return seen.logoutAnswer; }
// Each answer is a fresh heap buffer, so whoever takes it can release it with free without
// touching the literal recordAnswer points at.
char* ProbeRecord() { return seen.recordIsNull ? nullptr : strdup(seen.recordAnswer); }
tavi_bool ProbeBytes(tavi_bytes imageData, tavi_int lens) {
  seen.called = true;
  seen.bytes = imageData;
  seen.length = lens;
  return TAVI_TRUE;
}

class AdapterBinding : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    seen = Seen{};
    // SdkTest::SetUp has to run first, because adapter is null in a newly built fixture. The casts
    // to void* drop the signatures, so a probe must keep the parameter and return types of the
    // entry it stands in for; the compiler won't notice a mismatch.
    adapter->Replace("RealNameAuth", reinterpret_cast<void*>(&ProbeText));
    adapter->Replace("SwitchUser", reinterpret_cast<void*>(&ProbeTruth));
    adapter->Replace("Logout", reinterpret_cast<void*>(&ProbeLogout));
    adapter->Replace("GetLoginRecord", reinterpret_cast<void*>(&ProbeRecord));
    adapter->Replace("SetEmbeddedWebViewBackground", reinterpret_cast<void*>(&ProbeBytes));
  }
};

TEST_F(AdapterBinding, TextArgumentsArriveAsNullOrNulTerminatedUtf8) {
  struct Case {
    Text given;
    bool null;
    std::string arrives;
  };
  // The explicit length 5 keeps the NUL and the "cd" after it inside the std::string; built from
  // the bare literal it would end at "ab" and the cut would go untested.
  const Case cases[] = {
      {std::nullopt, true, ""},
      {std::string(), false, ""},
      {std::string("ab\0cd", 5), false, "ab"},  // cut at the NUL
      {std::string("名前 ✓"), false, "名前 ✓"},
  };
  for (const Case& c : cases) {
    // Without the reset, called would still be true from the case before.
    seen = Seen{};
    AndroidConnector::RealNameAuth(c.given);
    EXPECT_TRUE(seen.called);
    EXPECT_EQ(seen.textWasNull, c.null) << c.arrives;
    EXPECT_EQ(seen.text, c.arrives);
  }
}

TEST_F(AdapterBinding, TextResultsAreCopiedAndNullStaysNone) {
  seen.recordIsNull = true;
  EXPECT_EQ(AndroidConnector::GetLoginRecord(), std::nullopt);
  seen.recordIsNull = false;
  // An empty string is an answer and must come back as a present, empty Text, distinct from the
  // nullopt that null gives.
  seen.recordAnswer = "";
  EXPECT_EQ(AndroidConnector::GetLoginRecord(), Text(""));
  seen.recordAnswer = R"({"flag":0})";
  EXPECT_EQ(AndroidConnector::GetLoginRecord(), Text(R"({"flag":0})"));
}

TEST_F(AdapterBinding, TruthValuesCrossAsIntegers) {
  AndroidConnector::SwitchUser(true);
  EXPECT_EQ(seen.truth, 1);
  AndroidConnector::SwitchUser(false);
  EXPECT_EQ(seen.truth, 0);
  // Every nonzero integer reads as true. A comparison with 1 would pass for 1 and 0 but get 2 and
  // -1 wrong.
  const std::pair<std::int32_t, bool> answers[] = {{2, true}, {1, true}, {-1, true}, {0, false}};
  for (const auto& [raw, read] : answers) {
    seen.logoutAnswer = static_cast<tavi_bool>(raw);
    EXPECT_EQ(AndroidConnector::Logout(), read) << raw;
  }
}

TEST_F(AdapterBinding, ByteArraysPassInPlaceWithALengthThatFits) {
  const Bytes picture = std::vector<std::uint8_t>{1, 2, 3, 4, 5};
  EXPECT_TRUE(AndroidConnector::SetEmbeddedWebViewBackground(picture, 5));
  // The probe sees the vector's own storage, so the pointer is good only as long as the caller's
  // Bytes lives and isn't resized.
  EXPECT_EQ(seen.bytes, picture->data()) << "not copied";
  EXPECT_EQ(seen.length, 5);
  // A length below the array's size is allowed: five bytes are held and 2 is what crosses.
  EXPECT_TRUE(AndroidConnector::SetEmbeddedWebViewBackground(picture, 2));
  EXPECT_EQ(seen.length, 2);
  EXPECT_TRUE(AndroidConnector::SetEmbeddedWebViewBackground(std::nullopt, 0));
  EXPECT_EQ(seen.bytes, nullptr);
  EXPECT_EQ(seen.length, 0);
}

TEST_F(AdapterBinding, AByteLengthBeyondTheArrayIsRefusedBeforeTheCall) {
  const Bytes picture = std::vector<std::uint8_t>{1, 2, 3, 4, 5};
  // One past the end, a negative length, and a length with no array behind it.
  const std::pair<Bytes, std::int32_t> cases[] = {{picture, 6}, {picture, -1}, {std::nullopt, 3}};
  for (const auto& [bytes, length] : cases) {
    seen = Seen{};
    try {
      AndroidConnector::SetEmbeddedWebViewBackground(bytes, length);
      ADD_FAILURE() << "length " << length << " was let through";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("SetEmbeddedWebViewBackground"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(seen.called) << length;
  }
}

TEST_F(AdapterBinding, AMissingEntryFailsWithItsOwnMessageOnEveryCallWhileOthersWork) {
  adapter->Remove("GetPf");
  // The second round shows that a failed lookup leaves nothing behind that would change the next
  // call's outcome.
  for (int call = 0; call < 2; ++call) {
    try {
      AndroidConnector::GetPf();
      ADD_FAILURE() << "GetPf is missing";
    } catch (const eng::NativeEntryMissing& e) {
      EXPECT_STREQ(e.what(), "Unable to find an entry point named 'GetPf' in 'TaviAdapter'.");
    }
  }
  EXPECT_TRUE(AndroidConnector::IsPlatformInstalled(Tavi::ePlatform_Kesto));
  // ProbeRecord fits here because it takes no arguments and can answer null, which GetPf must turn
  // into nullopt.
  adapter->Replace("GetPf", reinterpret_cast<void*>(&ProbeRecord));  // the next call binds
  seen.recordIsNull = true;
  EXPECT_EQ(AndroidConnector::GetPf(), std::nullopt);
}

TEST_F(AdapterBinding, AMissingLibraryFailsEveryEntryUntilItCanBeOpened) {
  adapter->SetMissing(true);
  try {
    AndroidConnector::Logout();
    ADD_FAILURE() << "the library is missing";
  } catch (const eng::NativeLibraryMissing& e) {
    EXPECT_STREQ(e.what(), "Unable to load DLL 'TaviAdapter': The specified module could not be found.");
  }
  EXPECT_THROW(AndroidConnector::GetVersion(), eng::NativeLibraryMissing);
  // The failed opening isn't remembered: the same Logout that threw above now goes through to its
  // probe.
  adapter->SetMissing(false);
  seen.logoutAnswer = TAVI_TRUE;
  EXPECT_TRUE(AndroidConnector::Logout());
}

TEST_F(AdapterBinding, AnEntryIsLookedUpOnceAndNeverCalledOnesNever) {
  AndroidConnector::Logout();
  AndroidConnector::Logout();
  AndroidConnector::Logout();
  // Three calls make one lookup because the found address is kept. A Replace therefore has to come
  // before the first successful call of an entry, as in SetUp.
  EXPECT_EQ(std::count(adapter->lookups().begin(), adapter->lookups().end(), "Logout"), 1);
  EXPECT_EQ(std::count(adapter->lookups().begin(), adapter->lookups().end(), "GetVersion"), 0);
  static_assert(tavi_abi::kEntryCount == 102, "the adapter has 102 entries");
}

}  // namespace
