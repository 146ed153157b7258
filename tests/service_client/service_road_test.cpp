// The service client end to end on the stand-in libraries, served in-process: start-up,
// sign-in, the account record, cloud save and load, sign-out, and every injected failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "native/orin/orin_service.h"
#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"
#include "service_client/extend_service.h"
#include "service_client/orin_client.h"
#include "service_client/profile_service.h"
#include "service_client/verdex_object_manager.h"
#include "support/log_capture.h"
#include "support/table_library.h"

namespace {

using Orin::Text;

// Both texts are handed over at sign-in and later searched for in the logs and the captured
// output, so they must be distinctive enough not to turn up there by chance.
constexpr const char* kAccessToken = "ACCESS0123456789ACCESS0123456789";
constexpr const char* kPfKey = "pfkey-secret-0123456789";

class ServiceRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The in-process service must be in place before the client is used. Subscribing comes before
    // Fresh, which pumps out any answers left from earlier tests and then clears what the handlers
    // recorded.
    service_test::UseInProcessService();
    Subscribe();
    Fresh();
  }
  // A new root with no control document, signed out, nothing waiting.
  void Fresh() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the running test, so tests do not read each other's saves. It is
    // emptied first because an earlier run may have left files in it.
    root = std::filesystem::temp_directory_path() / "rs_service_tests" /
           (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    ::setenv(standin::kRootVariable, root.c_str(), 1);
    // The folder and the variable naming it must exist by now, since this writes into the root and
    // has the service read it from there.
    Control("{}");
    client().SignOut();
    // Signing out produces answers that arrive only in a pump. They have to be delivered before
    // the lists are cleared, or they would appear among the events of the test. flushIds, loaded
    // and processed are not cleared.
    Pump(3);
    events.clear();
    results.clear();
  }
  void TearDown() override {
    // The client and its services are shared by all tests, and the handlers hold this fixture, so
    // every subscription has to end with it.
    client().SignInEvent.Remove(this);
    client().SignOutEvent.Remove(this);
    client().StateChangeEvent.Remove(this);
    profile().FlushRemoteDataEvent.Remove(this);
    profile().LoadRemoteDataEvent.Remove(this);
    extend().CheckRealNameEvent.Remove(this);
    extend().ProcessSensWordsEvent.Remove(this);
  }

  static Orin::OrinClient& client() { return Orin::OrinClient::Instance(); }
  static Orin::IProfileService& profile() { return client().GetProfileService(); }
  static Orin::IExtendService& extend() { return client().GetExtendService(); }

  // The control document, as a developer would leave it in the root, read again.
  void Control(const std::string& document) {
    // The unnamed stream closes at the end of the statement, so the document is completely on disk
    // before the service reads it.
    std::ofstream(root / "control.json") << document;
    // A null argument makes the service read the file in the root, while a text is taken as the
    // document itself. A failure here leaves only this helper, and the calling test goes on.
    ASSERT_EQ(orin_abi::OrinServiceControl(nullptr), 1) << document;
  }
  bool Initialize() {
    Orin::OrinInitInfo info;
    info.AutoReSignIn = false;
    return client().Initialize(info);
  }
  // The SDK's login record for the account on a platform, as the game hands it over.
  static Orin::OrinLoginRet Login(const std::string& account, int platform) {
    Orin::OrinLoginRet login;
    login.Platform = platform;
    // The id depends on both account and platform. A login for "player" while the control document
    // names "bob" therefore does not match and ends in AuthFailed.
    login.OpenId = standin::OpenIdFor(account, platform);
    Orin::OrinLoginTokenRet access;
    access.Type = Orin::OrinLoginTokenRet::kTokenAccess;
    access.Desc = kAccessToken;
    access.Expiration = 4102444800;
    login.Token.push_back(access);
    login.PfKey = kPfKey;
    return login;
  }
  void SignIn(const std::string& account = "player", Orin::ChannelType channel = Orin::ChannelType::Kesto) {
    // The login record must be set before SignIn, which takes only the channel. The channel's
    // number is also the platform, so the default Kesto gives the id of "player" on platform 2.
    client().SetLoginRet(Login(account, static_cast<int>(channel)), "desktop-app");
    client().SignIn(channel);
  }
  static void Pump(int frames = 1) {
    // Tests count pumps, not time. Answers are handed out here, so nothing is heard until at least
    // one has run.
    for (int i = 0; i < frames; ++i) Orin::VerdexObjectManager::Instance().Pump(1.0f / 60);
  }
  // Signed in and every answer so far handed out and forgotten.
  void SignedIn() {
    ASSERT_TRUE(Initialize());
    SignIn();
    Pump();
    // The state changes arrive before the sign-in result, so the last event tells whether sign-in
    // succeeded.
    ASSERT_EQ(events.back(), "sign-in Success");
    events.clear();
  }
  std::vector<std::uint8_t> Progress(const std::string& text) { return {text.begin(), text.end()}; }

  void Subscribe() {
    client().SignInEvent.Add(this, [this](const Orin::OrinResult& r) { Saw("sign-in", r); });
    client().SignOutEvent.Add(this, [this](const Orin::OrinResult& r) { Saw("sign-out", r); });
    client().StateChangeEvent.Add(this, [this](Orin::SigningState state, const Orin::OrinResult& r) {
      Saw("state " + Orin::CodeText(state), r);
    });
    profile().FlushRemoteDataEvent.Add(this, [this](const Orin::FlushDataResponseInfo& r) {
      // The cloud save answers hold a result that may be absent, so it is reached through a
      // dereference. The answers of the extend service hold theirs directly.
      Saw("flush", *r.Result);
      flushIds.push_back(r.AsyncId);
    });
    profile().LoadRemoteDataEvent.Add(this, [this](const Orin::LoadDataResponseInfo& r) {
      Saw("load", *r.Result);
      // The whole answer is copied so that a test can look at its id, data and size after the pump
      // has returned.
      loaded = r;
    });
    extend().CheckRealNameEvent.Add(this, [this](const Orin::RealNameResponse& r) { Saw("real name", r.Result); });
    extend().ProcessSensWordsEvent.Add(this, [this](const Orin::SensWordsResponse& r) {
      Saw("words", r.Result);
      processed = r.ProcessedText;
    });
  }
  // Both lists grow together, so the same index names the same answer. That holds only while they
  // are cleared together, and SignedIn clears just the events.
  void Saw(const std::string& what, const Orin::OrinResult& result) {
    events.push_back(what + " " + Orin::CodeText(result.ErrorCode));
    results.push_back(result);
  }

  std::filesystem::path root;
  std::vector<std::string> events;
  std::vector<Orin::OrinResult> results;
  std::vector<std::int64_t> flushIds;
  Orin::LoadDataResponseInfo loaded;
  Text processed;
  service_test::LogCapture log;
};

TEST_F(ServiceRoad, SignInReadTheAccountSaveLoadAndSignOut) {
  // Capturing begins before Initialize so that the search for secrets at the end also covers
  // start-up.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Initialize());
  SignIn();
  EXPECT_TRUE(events.empty()) << "nothing is delivered outside the update";
  Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"state SigningIn Success", "state SignedIn Success", "sign-in Success"}))
      << "the state change comes before the sign-in result";

  Orin::OrinAccountInfo account;
  // The record is returned by the call itself and needs no pump, unlike the requests that answer
  // through events.
  ASSERT_TRUE(extend().GetRecord(account).IsSuccess());
  EXPECT_EQ(account.Channel, Orin::ChannelType::Kesto);
  EXPECT_EQ(account.OpenId, Text(standin::OpenIdFor("player", 2)));
  // Both texts are optional and are dereferenced later, so the test stops here if one is absent.
  ASSERT_TRUE(account.AccessToken && account.RefreshToken);
  EXPECT_EQ(account.AccessToken->size(), 32u);

  // The name holds a character of three bytes, so the byte count used for saving and checked after
  // loading differs from the number of characters.
  const std::string progress = "{\"AllOpenScene\":3,\"name\":\"涟\"}";
  events.clear();
  const std::int64_t saveId = profile().FlushRemoteData(Progress(progress), static_cast<std::uint32_t>(progress.size()));
  Pump();
  EXPECT_EQ(events, std::vector<std::string>{"flush Success"});
  EXPECT_EQ(flushIds, std::vector<std::int64_t>{saveId});
  const std::filesystem::path file = root / "orin" / "cloud" / (*account.OpenId + ".save");
  EXPECT_EQ(standin::ReadFile(file), progress);
  // The word struct is needed because the function of the same name hides the type.
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask removes the file type bits. What remains must be read and write for the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path(), file) << "no temporary file stays";

  const std::int64_t loadId = profile().LoadRemoteData();
  Pump();
  EXPECT_EQ(events.back(), "load Success");
  EXPECT_EQ(loaded.AsyncId, loadId);
  EXPECT_EQ(loaded.Data, Text(progress));
  EXPECT_EQ(loaded.Size, progress.size());

  events.clear();
  client().SignOut();
  Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"state SignedOut Success", "sign-out Success"}));
  Orin::OrinAccountInfo after;
  // A value set beforehand shows that a refused request leaves the caller's record as it was.
  after.OpenId = "kept";
  EXPECT_EQ(extend().GetRecord(after).ErrorCode, Orin::OrinErrorCode::NeedSignIn);
  EXPECT_EQ(after.OpenId, Text("kept"));

  // No token, key or session secret reaches a log line or the libraries' own output.
  const std::string stderrText = testing::internal::GetCapturedStderr();
  // Two of these were handed in by the test and two came back from the account record, so both
  // directions are searched.
  for (const std::string& secret : {std::string(kAccessToken), std::string(kPfKey), *account.AccessToken,
                                    *account.RefreshToken}) {
    EXPECT_EQ(stderrText.find(secret), std::string::npos);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

TEST_F(ServiceRoad, HandlersMayCallStraightBackIn) {
  ASSERT_TRUE(Initialize());
  Orin::OrinAccountInfo account;
  // Starting at Unknown makes the check fail if the handler never runs.
  Orin::OrinErrorCode record = Orin::OrinErrorCode::Unknown;
  // The address of the local serves as the key, so this handler stands beside the fixture's own
  // and can be removed without touching it. It must be removed before the local goes out of scope.
  client().SignInEvent.Add(&account, [&](const Orin::OrinResult&) {
    record = extend().GetRecord(account).ErrorCode;
    profile().LoadRemoteData();
  });
  SignIn();
  Pump();
  client().SignInEvent.Remove(&account);
  EXPECT_EQ(record, Orin::OrinErrorCode::Success) << "signed in by the time the result is raised";
  EXPECT_EQ(account.OpenId, Text(standin::OpenIdFor("player", 2)));
  // The load was requested while the first pump was delivering the sign-in result. This pump makes
  // sure that its answer has come as well.
  Pump();
  EXPECT_EQ(events.back(), "load LoadNoData") << "a new account has no cloud save";
}

TEST_F(ServiceRoad, AnswersWaitForTheUpdatesTheControlAsks) {
  Control(R"({"orin": {"delayUpdates": 3}})");
  ASSERT_TRUE(Initialize());
  SignIn();
  // With a delay of 3, two updates must bring nothing and the third must bring everything.
  Pump(2);
  EXPECT_TRUE(events.empty());
  Pump();
  EXPECT_EQ(events.back(), "sign-in Success");
}

TEST_F(ServiceRoad, EachInjectedFailureReachesItsEvent) {
  const auto flush = [this] { profile().FlushRemoteData(Progress("p"), 1); };
  const auto load = [this] { profile().LoadRemoteData(); };
  const auto signIn = [this] { SignIn(); };
  // A case names the control document, whether a working sign-in comes first, what is done under
  // that control, and the exact events expected in order.
  struct Injection {
    const char* control;
    bool signedInFirst;
    std::function<void()> act;
    std::vector<std::string> events;
  };
  // When initialisation fails, sign-in is answered without a state change, unlike the other
  // sign-in failures. The kick waits two updates, so its action pumps twice before flushing: the
  // session is already over and the flush gets NeedSignIn. The drop does the same after one
  // update.
  const Injection cases[] = {
      {R"({"orin": {"init": false}})", false, signIn, {"sign-in Uninitialized"}},
      {R"({"orin": {"signin": "timeout"}})", false, signIn, {"state Error Timeout", "sign-in Timeout"}},
      {R"({"orin": {"signin": "no_network"}})", false, signIn,
       {"state NetworkException NetworkException", "sign-in NetworkException"}},
      {R"({"orin": {"signin": "auth_expired"}})", false, signIn, {"state SignedOut AuthExpired", "sign-in AuthExpired"}},
      {R"({"account": "bob"})", false, signIn, {"state Error AuthFailed", "sign-in AuthFailed"}},
      {R"({"orin": {"kick": {"afterUpdates": 2, "code": 25, "reason": 3}}})", true,
       [&] {
         Pump(2);
         flush();
       },
       {"state SignedOut PeerStopSession", "flush NeedSignIn"}},
      {R"({"orin": {"networkDrop": {"afterUpdates": 1}}})", true,
       [&] {
         Pump();
         flush();
       },
       {"state NetworkException NetworkException", "flush NeedSignIn"}},
      {R"({"orin": {"flush": "need_signin"}})", true, flush, {"flush NeedSignIn"}},
      {R"({"orin": {"flush": "error"}})", true, flush, {"flush OrinServerError"}},
      {R"({"orin": {"load": "nodata"}})", true, load, {"load LoadNoData"}},
      {R"({"orin": {"load": "error"}})", true, load, {"load OrinServerError"}},
  };
  for (const Injection& c : cases) {
    // A kick, a dropped connection or a saved file would carry over into the next case, so each
    // starts from a new root and signed out.
    Fresh();
    if (c.signedInFirst) SignedIn();
    // The order depends on the case. Sessions that must exist first are set up under the empty
    // document. The others get their control before Initialize, so that a failing initialisation
    // takes effect, and its false answer is not checked here.
    Control(c.control);
    if (!c.signedInFirst) Initialize();
    events.clear();
    results.clear();
    c.act();
    Pump();
    EXPECT_EQ(events, c.events) << c.control;
    // The event names leave out the extension codes, so the kick's reason is checked here. It is
    // given as 3 in the control document and arrives in ExtCode2 of the first result.
    if (!results.empty() && results[0].ErrorCode == Orin::OrinErrorCode::PeerStopSession) {
      EXPECT_EQ(results[0].ExtCode2, 3) << "the kick's reason";
    }
  }
}

TEST_F(ServiceRoad, ALibraryThatFailsToInitialiseSaysSo) {
  Control(R"({"orin": {"init": false}})");
  EXPECT_FALSE(Initialize());
  // A failed initialisation is not final: once the control document allows it, the same client can
  // try again.
  Control("{}");
  EXPECT_TRUE(Initialize());
}

TEST_F(ServiceRoad, ASeededCloudSaveComesBackUntilTheAccountSavesItsOwn) {
  // Platform 2 is Kesto, the channel SignedIn uses. A seed under the id of another platform would
  // not be found.
  const std::string openId = standin::OpenIdFor("player", 2);
  Control(R"({"cloudSeed": {")" + openId + R"(": "seeded progress"}})");
  SignedIn();
  profile().LoadRemoteData();
  Pump();
  EXPECT_EQ(loaded.Data, Text("seeded progress"));
  profile().FlushRemoteData(Progress("own"), 3);
  // The save and the load are requested with no pump between them, and the load must already see
  // the new data in place of the seed.
  profile().LoadRemoteData();
  Pump();
  EXPECT_EQ(loaded.Data, Text("own"));
}

TEST_F(ServiceRoad, EachAccountHasItsOwnCloudSave) {
  // The control document has to name the account before each sign-in, because a login for any
  // other account is refused.
  const auto signInAs = [this](const std::string& account) {
    Control(R"({"account": ")" + account + R"("})");
    SignIn(account, Orin::ChannelType::Tallo);
    Pump();
  };
  ASSERT_TRUE(Initialize());
  signInAs("alice");
  profile().FlushRemoteData(Progress("alice's"), 7);
  // Signing out follows the save without a pump between them. The save must still be kept, as the
  // last load in this test shows.
  client().SignOut();
  Pump();
  signInAs("bob");
  profile().LoadRemoteData();
  Pump();
  // The second account uses the same root and channel, so finding nothing shows that saves are
  // kept apart by account.
  EXPECT_EQ(events.back(), "load LoadNoData");
  client().SignOut();
  Pump();
  signInAs("alice");
  profile().LoadRemoteData();
  Pump();
  EXPECT_EQ(events.back(), "load Success");
  EXPECT_EQ(loaded.Data, Text("alice's"));
}

TEST_F(ServiceRoad, AControlDocumentThatDoesNotFitIsRefusedWhole) {
  // The documents are passed as text and leave the file in the root alone. They cover an unknown
  // word, a negative count, wrong types, a seed key with path steps in it, a top level that is not
  // an object, and JSON that breaks off. Ids become file names in the cloud folder, so such a key
  // could point outside it.
  for (const char* document :
       {R"({"orin": {"signin": "maybe"}})", R"({"orin": {"delayUpdates": -1}})", R"({"orin": {"kick": {"code": "x"}}})",
        R"({"orin": {"init": 1}})", R"({"cloudSeed": {"../../escape": "p"}})", R"({"cloudSeed": []})", "[]", "{"})
    EXPECT_EQ(orin_abi::OrinServiceControl(document), 0) << document;
  // Signing in still works as under the empty document from Fresh, so no refused document was
  // applied in part.
  ASSERT_TRUE(Initialize());
  SignIn();
  Pump();
  EXPECT_EQ(events.back(), "sign-in Success") << "the earlier document stays";
}

TEST_F(ServiceRoad, TheExtendRequestsAreAnswered) {
  SignedIn();
  Orin::SensWordsInfo words;
  words.Text = "hello";
  const std::int64_t id = extend().ProcessSensWords(&words);
  EXPECT_GT(id, 0);
  extend().CheckRealName();
  // Both requests are answered in this one pump, in the order they were made.
  Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"words Success", "real name Success"}));
  EXPECT_EQ(processed, Text("hello"));
  // These last three calls answer directly and raise no event, so they need no pump.
  EXPECT_TRUE(extend().IsPlatformInstall(Orin::ChannelType::Tallo));
  EXPECT_FALSE(extend().IsPlatformInstall(Orin::ChannelType::Google));
  EXPECT_EQ(extend().GetChannelId(), "desktop");
}

}  // namespace
