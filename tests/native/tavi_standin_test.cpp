// The stand-in adapter on its own: its worker, its files and its control document.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"
#include "native/tavi/tavi_adapter.h"

namespace {

// What reached the bridge, and on which thread.
struct Received {
  // Guards both lists: Bridge fills them on the adapter's worker while the test reads them on its
  // own thread.
  std::mutex lock;
  std::vector<std::string> messages;
  std::vector<std::thread::id> threads;
};
Received received;

// Keeps its own copy of the message. The reply comes from strdup and no pointer to it is kept
// here, so releasing it with free is up to the caller.
char* Bridge(const char* message) {
  std::lock_guard hold(received.lock);
  received.messages.emplace_back(message);
  received.threads.push_back(std::this_thread::get_id());
  return strdup("");
}

// Each test gets its own empty root and a cleared message list. The adapter and its worker live on
// between tests, so SetUp also resets the control document and the queue.
class Standin : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / "rs_native_tests" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root);
    ::setenv(standin::kRootVariable, root.c_str(), 1);
    // A null document makes the adapter read control.json from the root. The root was just
    // removed, so the settings of the test before do not carry over.
    ASSERT_EQ(tavi_abi::TaviAdapterControl(nullptr), TAVI_TRUE);
    tavi_abi::setBridge(&Bridge);
    // Answers left from an earlier test are pushed through the bridge now, so that the clear below
    // removes them. Clearing first would let them show up in this test.
    ASSERT_EQ(tavi_abi::TaviAdapterDrain(), 0);
    std::lock_guard hold(received.lock);
    received.messages.clear();
    received.threads.clear();
  }
  // Parses under the lock and returns copies. The ordered JSON type keeps the keys as they were
  // sent, which the check on the first key needs.
  std::vector<nlohmann::ordered_json> Messages() {
    std::lock_guard hold(received.lock);
    std::vector<nlohmann::ordered_json> out;
    for (const std::string& m : received.messages) out.push_back(nlohmann::ordered_json::parse(m));
    return out;
  }
  std::filesystem::path root;
};

TEST_F(Standin, AnswersWaitForABridgeThenArriveInOrderFromTheWorker) {
  tavi_abi::setBridge(nullptr);
  tavi_abi::Login(2);
  // Names no platform of its own; it is answered from the record that the first login stored,
  // hence the equal open_id below.
  tavi_abi::Login(0);
  // Drain returns how many answers are still waiting, so 0 means that all were delivered.
  EXPECT_EQ(tavi_abi::TaviAdapterDrain(), 2) << "nothing is delivered without a bridge";
  tavi_abi::setBridge(&Bridge);
  EXPECT_EQ(tavi_abi::TaviAdapterDrain(), 0);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].begin().key(), "TaviMethod") << "the handler's name comes first";
  EXPECT_EQ(messages[0]["TaviMethod"], "OnLoginNotify");
  EXPECT_EQ(messages[0]["platform"], 2);
  EXPECT_EQ(messages[1]["open_id"], messages[0]["open_id"]) << "the second signs in with the stored record";
  // Taken only after Messages() has returned. That method locks the same mutex, which is not
  // recursive, so holding it across the call would deadlock.
  std::lock_guard hold(received.lock);
  for (const std::thread::id& thread : received.threads) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(Standin, DelayedAnswersAreHeldUntilTheirTimeOrADrain) {
  // 600000 ms is ten minutes, far longer than the test runs, so only the drain can bring the
  // answer out.
  ASSERT_EQ(tavi_abi::TaviAdapterControl(R"({"tavi":{"latencyMs":600000}})"), TAVI_TRUE);
  tavi_abi::SendToKestoWithPhoto(2, nullptr);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(tavi_abi::TaviAdapterDrain(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0]["TaviMethod"], "OnShareNotify");
  EXPECT_EQ(Messages()[0]["flag"], -1) << "no picture";
}

TEST_F(Standin, TheLoginRecordIsTheOwnersAloneAndLogoutRemovesIt) {
  ::umask(0);
  // With the umask at 0 no permission bits are masked, so the 0600 found below must have been
  // asked for by the adapter itself.
  tavi_abi::Login(1);
  ::umask(022);
  ASSERT_EQ(tavi_abi::TaviAdapterDrain(), 0);
  struct stat file {};
  ASSERT_EQ(::stat((root / "tavi" / "login_record.json").c_str(), &file), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  char* record = tavi_abi::GetLoginRecord();
  ASSERT_NE(record, nullptr);
  const auto parsed = nlohmann::json::parse(record);
  // The adapter hands over a C string that the caller has to free. The parsed JSON holds its own
  // copy.
  std::free(record);
  EXPECT_EQ(parsed["open_id"], standin::OpenIdFor("player", 1));
  EXPECT_EQ(parsed["token"].size(), 2u);
  EXPECT_EQ(tavi_abi::Logout(), TAVI_TRUE);
  EXPECT_EQ(tavi_abi::GetLoginRecord(), nullptr);
  // With the record gone there is nothing to log out of, so a second logout reports false.
  EXPECT_EQ(tavi_abi::Logout(), TAVI_FALSE);
}

TEST_F(Standin, ARefusedControlDocumentKeepsThePreviousOne) {
  ASSERT_EQ(tavi_abi::TaviAdapterControl(R"({"tavi":{"installed":{"1":false}}})"), TAVI_TRUE);
  // In turn: not an object, a platform key that is no number, a negative delay, an unknown flag
  // name, and text where a boolean belongs.
  const char* const refused[] = {"[]", R"({"tavi":{"installed":{"x":true}}})", R"({"tavi":{"latencyMs":-1}})",
                                 R"({"tavi":{"shareState":"eFlag_Nope"}})", R"({"tavi":{"loginTimeout":"yes"}})"};
  for (const char* document : refused) EXPECT_EQ(tavi_abi::TaviAdapterControl(document), TAVI_FALSE) << document;
  EXPECT_EQ(tavi_abi::IsPlatformInstalled(1), TAVI_FALSE);
  EXPECT_EQ(tavi_abi::IsPlatformInstalled(2), TAVI_FALSE) << "only the platforms listed are installed";
  {
    std::filesystem::create_directories(root);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the adapter reads it.
    std::ofstream(root / "control.json") << R"({"tavi":{"installed":{"2":true}}})";
  }
  ASSERT_EQ(tavi_abi::TaviAdapterControl(nullptr), TAVI_TRUE);
  EXPECT_EQ(tavi_abi::IsPlatformInstalled(2), TAVI_TRUE);
}

TEST_F(Standin, EntriesItDoesNotSimulateAnswerNothing) {
  EXPECT_EQ(tavi_abi::GetVersion(), nullptr);
  EXPECT_EQ(tavi_abi::QueryKestoMyInfo(), TAVI_FALSE);
  EXPECT_EQ(tavi_abi::AddLocalNotification("{}"), 0);
  tavi_abi::ShowAD(1);
  // ShowAD returns nothing, so the drain and the empty list are what show that it queued no
  // answer.
  EXPECT_EQ(tavi_abi::TaviAdapterDrain(), 0);
  EXPECT_TRUE(Messages().empty());
}

TEST(StandinAccounts, OpenIdsDependOnAccountAndPlatformOnly) {
  EXPECT_EQ(standin::OpenIdFor("alice", 2), standin::OpenIdFor("alice", 2));
  EXPECT_NE(standin::OpenIdFor("alice", 2), standin::OpenIdFor("alice", 1));
  EXPECT_NE(standin::OpenIdFor("alice", 2), standin::OpenIdFor("bob", 2));
  EXPECT_TRUE(standin::IsOpenId(standin::OpenIdFor("alice", 2)));
  // An empty id, one of 31 characters, one in lower case, and one of the right length that starts
  // with a path step. The last matters because the service names save files after the id.
  for (const char* id :
       {"", "5C2F0B7E9A41D3866E0F2B1C7A9D4E3", "5c2f0b7e9a41d3866e0f2b1c7a9d4e38", "../F0B7E9A41D3866E0F2B1C7A9D4E38"})
    EXPECT_FALSE(standin::IsOpenId(id)) << id;
}

}  // namespace
