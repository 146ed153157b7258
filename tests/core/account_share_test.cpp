// Sharing a won stage on the stand-ins: the picture written whole, handed to the SDK, and the
// SDK's answer shown as a tip; a picture that could not be written is never shared.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/get_shot_path.h"
#include "core/manager_game.h"
#include "platform/storage/file_read.h"
#include "platform/services.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/world.h"
#include "sdk_bridge/tavi_codes.h"
#include "support/account_game.h"
#include "ui/panel_win.h"

namespace game {

namespace {

using core_test::AccountGame;

// Follows a share from the picture on disk to the outbox and back to a tip. getPNG writes the
// picture first, ShareImage or ShareMessage then hands the share over, and Settle gives it the
// frames it needs before Shares and tips are read. The win panel's cases enter higher up, through
// its click methods, and the flag table enters at the end, through OnTaviShareResult. Several
// cases sign in first, since the signed-in channel decides which targets are offered and whether a
// link message goes out.
constexpr const char* kShared = "Successfully shared.";
constexpr const char* kShareFailed = "Failed to share.";

// The tips are cleared last, so a test that compares the whole list sees what its own shares
// raised. A failed ASSERT leaves this helper but not the calling test, which would carry on
// without a sign-in.
void SignInWithKesto(AccountGame& game) {
  game.Start(eng::PlatformId::Other);
  game.LeaveTitle();
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle();
  ASSERT_TRUE(game.manager().GetIsOnline());
  game.tips().clear();
}

bool IsPng(const std::filesystem::path& file) {
  const auto bytes = eng::ReadWholeFile(file);
  // rfind with position 0 can match at the start alone, so this is a prefix test for the PNG
  // signature. A file that cannot be read gives no bytes and counts as not a PNG.
  return bytes && bytes->rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

TEST(ShareResult, EachFlagShowsItsTip) {
  const std::pair<int, const char*> rows[] = {
      {0, kShared},
      {1004, "Please install Kesto and retry."},
      {1005, "Please install Kesto and retry."},
      {2000, "Please install Tallo and retry."},
      {2001, "Please install Tallo and retry."},
      {1001, kShareFailed},
      {2002, kShareFailed},
      {-1, kShareFailed},
  };
  AccountGame game;
  game.Start(eng::PlatformId::Other);
  for (const auto& [flag, tip] : rows) {
    SCOPED_TRACE(flag);
    // One game serves all rows, so the last row's tip has to go before the next flag is answered.
    game.tips().clear();
    Tavi::ShareRet ret;
    ret.flag = flag;
    ManagerGame::OnTaviShareResult(ret);
    EXPECT_EQ(game.tips(), std::vector<std::string>{tip});
  }
}

TEST(Share, AWonStagesPictureAndTheLinkMessageLandInTheOutbox) {
  AccountGame game;
  SignInWithKesto(game);
  ManagerGame& manager = game.manager();
  ASSERT_TRUE(manager.getshowpath.getPNG());
  const std::filesystem::path picture = GetShotPath::GetFilepath("ScreenShot");
  EXPECT_TRUE(IsPng(picture));
  EXPECT_EQ(picture.parent_path(), eng::AppServices().folders.TemporaryCache());

  manager.ShareImage("Kesto");
  EXPECT_FALSE(manager.needToTipsError);
  game.Settle(4);
  manager.ShareMessage("Vassel");
  game.Settle(4);
  // Neither this target nor the next call's leads to a share or a tip: four calls are made, but
  // two shares and two tips are expected below.
  manager.ShareImage("Elsewhere");
  manager.ShareMessage("Yx");
  game.Settle(4);

  const std::vector<std::string> shares = game.Shares();
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_NE(shares[0].find(R"("entry":"SendToKestoWithPhoto")"), std::string::npos) << shares[0];
  EXPECT_NE(shares[0].find(picture.string()), std::string::npos) << shares[0];
  // The closing quote matters: without it the text would also match SendToKestoWithPhoto, the
  // entry of the picture share above.
  EXPECT_NE(shares[1].find(R"("entry":"SendToKesto")"), std::string::npos) << shares[1];
  EXPECT_NE(shares[1].find("https://gamecentre.kesto.example.com/directout/detail/1101000000?_wv=1031&appid=1101000000"),
            std::string::npos)
      << shares[1];
  EXPECT_NE(shares[1].find("我在玩「涟」"), std::string::npos) << shares[1];
  EXPECT_EQ(game.tips(), (std::vector<std::string>{kShared, kShared}));
  EXPECT_TRUE(game.LeakingLines().empty());
}

TEST(Share, APictureThatCouldNotBeWrittenIsNotSharedAndTheTipSaysSo) {
  AccountGame game;
  SignInWithKesto(game);
  ManagerGame& manager = game.manager();
  // An earlier run's picture, and a write that cannot happen this time.
  const std::filesystem::path picture = GetShotPath::GetFilepath("ScreenShot");
  // This first write must succeed, so that there is an old picture which a careless share could
  // send.
  ASSERT_TRUE(manager.getshowpath.getPNG());
  const auto old = eng::ReadWholeFile(picture);
  // A directory now sits at the picture's path plus the process id and ".tmp", so a file of that
  // name cannot be opened for writing. The test depends on the writer using exactly this temporary
  // name; if that changes, the directory has to change with it.
  std::filesystem::create_directories(picture.string() + "." + std::to_string(::getpid()) + ".tmp");

  EXPECT_FALSE(manager.getshowpath.getPNG());
  EXPECT_TRUE(game.Logged("转换PNG失败"));
  EXPECT_EQ(eng::ReadWholeFile(picture), old) << "the old picture is left whole";
  manager.ShareImage("Kesto");
  manager.ShareMessage("Kesto");
  game.Settle(4);
  EXPECT_TRUE(game.Shares().empty()) << "the old picture is never sent";
  // Two calls, two failure tips: the picture and the link message are both refused after the
  // failed write.
  EXPECT_EQ(game.tips(), (std::vector<std::string>{kShareFailed, kShareFailed}));
}

TEST(Share, ATalloSignInSendsNoLinkMessage) {
  AccountGame game;
  SignInWithKesto(game);
  ManagerGame& manager = game.manager();
  // Overrides the channel after a real Kesto sign-in. The picture is ready, so the silence checked
  // below comes from the channel and not from a failed write, which would have raised a tip.
  manager.loginChannel = Orin::ChannelType::Tallo;
  ASSERT_TRUE(manager.getshowpath.getPNG());
  manager.ShareMessage("Kesto");
  game.Settle(4);
  EXPECT_TRUE(game.Shares().empty());
  EXPECT_TRUE(game.tips().empty());
}

TEST(Share, TheShareButtonRevealsTheTargetsOfTheSignedInPlatformOnly) {
  const std::pair<Orin::ChannelType, const char*> rows[] = {
      {Orin::ChannelType::Kesto, "ShareKestoxuan"}, {Orin::ChannelType::Tallo, "ShareYxxuan"},
      {Orin::ChannelType::Guest, "Hidden"}, {Orin::ChannelType::Empty, "Hidden"}};
  for (const auto& [channel, revealed] : rows) {
    SCOPED_TRACE(revealed);
    AccountGame game;
    // Hidden is the default state, so the Guest and Empty rows expect the animator to stay where
    // it started, and the other two expect it to move to their own state.
    game.game.data.files["animations/ShareTargets.json"] = R"({"layers": [{"name": "Base", "defaultState": "Hidden",
      "states": [{"name": "Hidden", "length": 1}, {"name": "ShareKestoxuan", "length": 1}, {"name": "ShareYxxuan", "length": 1}]}]})";
    game.Start(eng::PlatformId::Other);
    eng::GameObject* panel = game.world().CreateObject("PanelWin");
    eng::GameObject* button = game.world().CreateObject("Share", panel);
    eng::Animator* targets = button->AddComponent<eng::Animator>();
    targets->SetController(eng::ControllerRef{"ShareTargets"});
    PanelWin* win = panel->AddComponent<PanelWin>();
    win->shareBtn = button;
    game.Settle(1);
    game.manager().loginChannel = channel;
    win->ClickShare();
    game.Settle(1);
    EXPECT_EQ(targets->CurrentStateName(0), revealed);
  }
}

TEST(Share, AWinPanelTargetPutsTheCodeInThePictureAndSharesItAFrameLater) {
  AccountGame game;
  SignInWithKesto(game);
  eng::World& world = game.world();
  eng::GameObject* panel = world.CreateObject("PanelWin");
  eng::GameObject* kestoCode = world.CreateObject("KestoQRImg", panel);
  eng::GameObject* talloCode = world.CreateObject("YxQRImg", panel);
  // Both codes start hidden, so finding one active after the click shows that the click revealed
  // it.
  kestoCode->SetActive(false);
  talloCode->SetActive(false);
  PanelWin* win = panel->AddComponent<PanelWin>();
  win->KestoQRImg = kestoCode;
  win->YxQRImg = talloCode;
  game.Settle(1);

  win->ClickVasselShare();
  EXPECT_TRUE(kestoCode->activeSelf()) << "the code is on screen while the picture is taken";
  EXPECT_TRUE(game.manager().getshowpath.HasPicture());
  EXPECT_TRUE(game.Shares().empty()) << "the hand-over waits a frame";
  game.Settle(4);
  // Checked before the entry is indexed. After these frames the share is out and both codes are
  // hidden again, ready for the next picture.
  ASSERT_EQ(game.Shares().size(), 1u);
  EXPECT_NE(game.Shares()[0].find(R"("entry":"SendToKesto")"), std::string::npos) << game.Shares()[0];
  EXPECT_FALSE(kestoCode->activeSelf());
  EXPECT_FALSE(talloCode->activeSelf());
}

}  // namespace

}  // namespace game
