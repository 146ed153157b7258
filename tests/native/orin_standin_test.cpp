// The stand-in service library and its platform core on their own: when and to whom answers
// go, the account record's room, and login records that do not decode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "native/devuvazido/devuvazido.h"
#include "native/orin/orin_service.h"
#include "native/orin/wire.h"
#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"

namespace {

using orin_standin::WireReader;
using orin_standin::WireWriter;

// One call from the platform core, copied whole. The callbacks get only a pointer and a length, so
// the bytes are kept in a vector that can still be read once the callback has returned.
struct Delivery {
  std::uint64_t objectId;
  std::string function;
  std::int32_t state;  // -100 for a plain buffer
  std::vector<std::uint8_t> bytes;
  std::thread::id thread;
};
// Shared by both callbacks in the order the calls come in. It has no lock, as the deliveries are
// expected on the test's own thread; the first test checks that through the recorded thread id.
std::vector<Delivery> g_delivered;
// Run inside a delivery, to call back into the library.
void (*g_inside)() = nullptr;

// Records the delivery before running g_inside, so whatever the hook sets off is recorded after
// it. OnResultBuffer does not run the hook, so state changes never trigger it.
void OnBuffer(std::uint64_t id, const char* function, const std::uint8_t* buffer, std::int32_t len) {
  g_delivered.push_back({id, function, -100, {buffer, buffer + len}, std::this_thread::get_id()});
  if (g_inside) g_inside();
}
void OnResultBuffer(std::uint64_t id, const char* function, std::int32_t state, const std::uint8_t* buffer,
                    std::int32_t len) {
  g_delivered.push_back({id, function, state, {buffer, buffer + len}, std::this_thread::get_id()});
}

// The ids under which SetUp registers the two receivers. Answers are addressed to a type name, and
// the recorded objectId shows which registered object was chosen.
constexpr std::uint64_t kClient = 41;
constexpr std::uint64_t kProfile = 42;

// Gives each test an empty root directory named after it and a newly initialized service. The
// libraries keep their state for the whole process, so SetUp has to undo what an earlier test left
// behind.
class OrinStandin : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / "rs_native_tests" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root);
    ::setenv(standin::kRootVariable, root.c_str(), 1);
    ASSERT_EQ(orin_abi::OrinServiceControl(nullptr), 1);
    // Drops the session and any waiting answers of the test before, which would otherwise leave
    // with this test's first update.
    orin_abi::koriel_orin_quit();
    devuvazido_abi::setVerdexSendBufferCallback(&OnBuffer);
    devuvazido_abi::setVerdexSendResultBufferCallback(&OnResultBuffer);
    devuvazido_abi::addPlatformObject(kClient, "Orin.OrinClientImpl");
    devuvazido_abi::addPlatformObject(kProfile, "Orin.ProfileService");
    // Cleared before initialize, so a test sees only deliveries that its own session caused. The
    // hook is reset too, in case an earlier test ended before its hook had run.
    g_delivered.clear();
    g_inside = nullptr;
    ASSERT_EQ(orin_abi::koriel_orin_initialize(nullptr, 0), 1);
  }
  void TearDown() override {
    devuvazido_abi::removePlatformObject(kClient);
    devuvazido_abi::removePlatformObject(kProfile);
  }
  // A login record of the default account on Kesto, with an access token.
  static std::vector<std::uint8_t> Login(const std::string& openId) {
    WireWriter writer;
    // The 2 is the platform, the same number that SignIn and OpenIdFor use. After the id comes the
    // token count, 1, and then that one token. A test below patches the count by its byte offset,
    // so a change to the fields before it moves that offset.
    writer.Int32(0).Text("ok").Int32(2).Text(openId).Int32(1).Int32(1).Text("ACCESS").Int64(0);
    writer.Text(std::nullopt).Text(std::nullopt).Text(std::nullopt);
    return writer.bytes();
  }
  // Hands over the record first, because the sign-in is judged by it. Nothing reaches g_delivered
  // here; the answers wait for koriel_orin_update.
  static void SignIn(const std::vector<std::uint8_t>& login) {
    orin_abi::koriel_orin_set_loginret(login.data(), static_cast<std::int32_t>(login.size()), "app");
    orin_abi::koriel_orin_signin(2);
  }
  // Shows each delivery as name and state, such as "OnStateChangeProc 1". A plain buffer has no
  // state and shows as "OnSignInProc -100".
  static std::vector<std::string> Functions() {
    std::vector<std::string> out;
    for (const Delivery& d : g_delivered) out.push_back(d.function + " " + std::to_string(d.state));
    return out;
  }
  std::filesystem::path root;
};

TEST_F(OrinStandin, AnswersLeaveOnlyFromTheUpdateOnItsCallersThread) {
  SignIn(Login(standin::OpenIdFor("player", 2)));
  EXPECT_TRUE(g_delivered.empty());
  orin_abi::koriel_orin_update();
  // A successful sign-in gives three deliveries: two state changes through the result callback,
  // then the sign-in result as a plain buffer whose first number is the code, 0.
  EXPECT_EQ(Functions(), (std::vector<std::string>{"OnStateChangeProc 1", "OnStateChangeProc 2", "OnSignInProc -100"}));
  for (const Delivery& d : g_delivered) {
    EXPECT_EQ(d.objectId, kClient);
    EXPECT_EQ(d.thread, std::this_thread::get_id());
  }
  WireReader result(g_delivered.back().bytes);
  EXPECT_EQ(result.Int32(), 0);
  orin_abi::koriel_orin_update();
  EXPECT_EQ(g_delivered.size(), 3u) << "each answer leaves once";
}

// The receiver is looked up when an answer leaves. With no object of the type, the update drops
// the answer and a direct send returns 0.
TEST_F(OrinStandin, ARemovedObjectIsNeverCalled) {
  devuvazido_abi::removePlatformObject(kClient);
  SignIn(Login(standin::OpenIdFor("player", 2)));
  orin_abi::koriel_orin_update();
  EXPECT_TRUE(g_delivered.empty());
  const std::uint8_t byte = 0;
  EXPECT_EQ(devuvazido_abi::DevuvazidoSendBuffer("Orin.OrinClientImpl", "OnSignInProc", &byte, 1), 0);
  // The higher id, 51, is added first, so the 41 expected below shows that the lowest id wins and
  // not the oldest registration.
  devuvazido_abi::addPlatformObject(kClient + 10, "Orin.OrinClientImpl");
  devuvazido_abi::addPlatformObject(kClient, "Orin.OrinClientImpl");
  EXPECT_EQ(devuvazido_abi::DevuvazidoSendBuffer("Orin.OrinClientImpl", "OnSignInProc", &byte, 1), 1);
  EXPECT_EQ(g_delivered.back().objectId, kClient) << "the lowest id of the type";
  // TearDown removes only the two fixed ids, so the extra object has to go here or it would
  // receive answers in later tests.
  devuvazido_abi::removePlatformObject(kClient + 10);
}

TEST_F(OrinStandin, AHandlerMayCallBackInWhileAnswersLeave) {
  // Static because g_inside is a plain function pointer: only a lambda without captures converts
  // to it, and such a lambda can still reach a static.
  static std::int32_t recordCode = -1;
  g_inside = [] {
    // Clears itself first, so the calls below run for one delivery only. That delivery is
    // OnSignInProc, the first to come through OnBuffer, and by then the account record can already
    // be read.
    g_inside = nullptr;
    std::vector<std::uint8_t> buffer(4096);
    std::int32_t size = 4096;
    recordCode = orin_abi::koriel_orin_extend_GetRecord(buffer.data(), &size);
    orin_abi::koriel_orin_profile_load();
  };
  SignIn(Login(standin::OpenIdFor("player", 2)));
  orin_abi::koriel_orin_update();
  EXPECT_EQ(recordCode, 0);
  orin_abi::koriel_orin_update();
  EXPECT_EQ(g_delivered.back().function, "OnLoadRemoteDataProc");
  EXPECT_EQ(g_delivered.back().objectId, kProfile);
}

TEST_F(OrinStandin, TheAccountRecordNeedsASignInAndRoomForAllOfIt) {
  std::vector<std::uint8_t> buffer(4096, 0xEE);
  std::int32_t size = 4096;
  EXPECT_EQ(orin_abi::koriel_orin_extend_GetRecord(buffer.data(), &size), 20);
  EXPECT_EQ(size, 0);
  // This is still before the sign-in, yet the code is 4 and not 20: a missing size is refused
  // before the session is looked at.
  EXPECT_EQ(orin_abi::koriel_orin_extend_GetRecord(buffer.data(), nullptr), 4);
  SignIn(Login(standin::OpenIdFor("player", 2)));
  orin_abi::koriel_orin_update();
  // The size goes in as the room in the buffer and comes back as the bytes written. The record
  // needs 112, so 30 is refused and the size comes back as 0.
  size = 30;
  EXPECT_EQ(orin_abi::koriel_orin_extend_GetRecord(buffer.data(), &size), 4);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(buffer[0], 0xEE) << "nothing is written without room for the whole record";
  size = -1;
  EXPECT_EQ(orin_abi::koriel_orin_extend_GetRecord(buffer.data(), &size), 4);
  size = 4096;
  ASSERT_EQ(orin_abi::koriel_orin_extend_GetRecord(buffer.data(), &size), 0);
  // A 4-byte platform number and three texts, each a 4-byte length and 32 characters: 4 + 3 * 36 =
  // 112.
  ASSERT_EQ(size, 4 + 36 + 36 + 36);
  WireReader record({buffer.data(), static_cast<std::size_t>(size)});
  EXPECT_EQ(record.Int32(), 2);
  EXPECT_EQ(record.Text(), standin::OpenIdFor("player", 2));
}

TEST_F(OrinStandin, ALoginRecordThatDoesNotDecodeOrBelongsElsewhereIsRefused) {
  // Breaks off inside its first text: the length promises more than the single byte that follows.
  const std::vector<std::uint8_t> cut{0, 0, 0, 0, 0, 0, 0, 9, 'x'};
  std::vector<std::uint8_t> manyTokens = Login(standin::OpenIdFor("player", 2));
  // Skips the leading number (4), "ok" (4 + 2), the platform (4) and the id (4 + 32), which puts
  // the count at bytes 50 to 53. Changing byte 53 makes it claim far more tokens than the one that
  // follows.
  manyTokens[4 + 6 + 4 + 36 + 3] = 0x7F;  // the token count
  // The last two records decode but do not match the sign-in: one holds the id of platform 1 in a
  // record for platform 2, the other the id of an account other than "player".
  for (const std::vector<std::uint8_t>& login : {cut, manyTokens, Login(standin::OpenIdFor("player", 1)),
                                                  Login(standin::OpenIdFor("someone", 2))}) {
    g_delivered.clear();
    SignIn(login);
    orin_abi::koriel_orin_update();
    ASSERT_EQ(g_delivered.size(), 2u);
    WireReader result(g_delivered.back().bytes);
    EXPECT_EQ(result.Int32(), 22) << "AuthFailed";
  }
}

TEST_F(OrinStandin, QuitForgetsTheSessionAndWhatWasWaiting) {
  SignIn(Login(standin::OpenIdFor("player", 2)));
  orin_abi::koriel_orin_quit();
  orin_abi::koriel_orin_update();
  EXPECT_TRUE(g_delivered.empty());
  // Without a new initialize the sign-in is still answered, with a single delivery and no state
  // changes. The client object is still registered, as quitting the service does not touch the
  // platform core's objects.
  orin_abi::koriel_orin_signin(2);
  orin_abi::koriel_orin_update();
  ASSERT_EQ(g_delivered.size(), 1u);
  WireReader result(g_delivered.back().bytes);
  EXPECT_EQ(result.Int32(), 9) << "Uninitialized";
}

}  // namespace
