// The title's sign-in half: the look by sign-in state, the agreement gate and the platform layout.
#include <gtest/gtest.h>

#include <string>

#include "core/manager_game.h"
#include "sdk_bridge/tavi_codes.h"
#include "platform/json/json.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"
#include "platform/world.h"
#include "support/account_game.h"
#include "ui/login_change.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

using core_test::AccountGame;

// The pointers are borrowed from the game's world, so a Title must not outlive the AccountGame it
// was made from.
struct Title {
  PanelMenuSignIn* signIn;
  eng::GameObject *tallo, *kesto, *guest, *badge, *label;
  eng::UiToggle* agreement;
  // A hidden badge reads as "", so comparing with the empty string tests visibility and text in
  // one go.
  std::string Badge() const { return badge->activeSelf() ? badge->Find("Text")->GetComponent<eng::UiText>()->text : ""; }
  std::string Start() const { return label->GetComponent<eng::UiText>()->text; }
  // True only while all three buttons are shown. A false result can mean that just one is hidden,
  // so a test for "none shown" has to ask each button itself.
  bool Buttons() const { return tallo->activeSelf() && kesto->activeSelf() && guest->activeSelf(); }
};

// Builds the smallest object tree the sign-in panel works on. The children exist before
// PanelMenuSignIn is added, and its fields are filled before the caller runs the first Settle, so
// no frame passes with the panel half wired.
Title MakeTitle(AccountGame& game) {
  eng::World& world = game.world();
  eng::GameObject* root = world.CreateObject("SignIn");
  Title title{};
  const auto button = [&](const char* name) {
    eng::GameObject* b = world.CreateObject(name, root);
    b->AddComponent<eng::UiRect>();
    b->AddComponent<eng::UiImage>();
    return b;
  };
  title.tallo = button("YxLogin");
  title.kesto = button("KestoLogin");
  title.guest = button("Offline");
  title.badge = world.CreateObject("AlreadyLogin", root);
  world.CreateObject("Text", title.badge)->AddComponent<eng::UiText>();
  world.CreateObject("Image", title.badge)->AddComponent<eng::UiImage>();
  // The panel is given no field for this label, so the nesting Panel/ButtonStart/TextStart and its
  // names matter: renaming an object here can cut the panel off from it.
  title.label = world.CreateObject("TextStart", world.CreateObject("ButtonStart", world.CreateObject("Panel", root)));
  title.label->AddComponent<eng::UiText>();
  title.agreement = world.CreateObject("Agreement", root)->AddComponent<eng::UiToggle>();
  title.signIn = root->AddComponent<PanelMenuSignIn>();
  title.signIn->YxLoginBtn = title.tallo;
  title.signIn->KestoLoginBtn = title.kesto;
  title.signIn->OfflineLoginBtn = title.guest;
  title.signIn->AlreadyLogin = title.badge;
  title.signIn->startGameToggle = title.agreement;
  title.signIn->kestologin = std::string("kesto_icon");
  return title;
}

// Four states run on one title: signed out, signed in, timed out with a remembered account, timed
// out without one. Their order matters, because the flags set for one state stay in force for the
// next.
TEST(TitleSignIn, TheLookFollowsTheSignInState) {
  AccountGame game;
  game.Start(eng::PlatformId::Other);
  Title title = MakeTitle(game);
  game.Settle(1);
  ManagerGame& manager = game.manager();

  title.signIn->LoginChange();
  EXPECT_TRUE(title.Buttons());
  EXPECT_EQ(title.Badge(), "");
  EXPECT_EQ(title.Start(), "PLEASE LOGIN");

  manager.alreadySignIn = true;
  manager.loginChannel = Orin::ChannelType::Tallo;
  title.signIn->LoginChange();
  // Each button is named here because a negated Buttons() would pass with a single one hidden.
  EXPECT_FALSE(title.tallo->activeSelf() || title.kesto->activeSelf() || title.guest->activeSelf());
  // The two leading spaces belong to the expected caption; the Kesto caption has none.
  EXPECT_EQ(title.Badge(), "  Tallo Linked");
  EXPECT_EQ(title.Start(), "TOUCH TO START");

  // Timed out into offline play: the badge of the last sign-in's channel.
  manager.alreadySignIn = false;
  // loginChannel still says Tallo from the step before, so the Kesto badge expected below can come
  // only from the stored localChannel.
  manager.istimeout = true;
  manager.offlineAuto = true;
  eng::Prefs().SetString("localOpenId", "someone");
  eng::Prefs().SetString("localChannel", "KestoByQR");
  title.signIn->ResetLogin();
  title.signIn->LoginChange();
  EXPECT_EQ(title.Badge(), "Kesto Linked");
  EXPECT_EQ(title.badge->Find("Image")->GetComponent<eng::UiImage>()->sprite, "kesto_icon");

  // Timed out with no account on the device: the look stays.
  eng::Prefs().DeleteKey("localOpenId");
  // Only the stored id was removed and localChannel still holds a value, so it is the missing id
  // that decides this case.
  title.signIn->ResetMenuText();
  title.signIn->LoginChange();
  EXPECT_EQ(title.Start(), "Login failed.");
}

// Three clicks, with one condition changed between them: no agreement, then agreement with the tip
// still open, then agreement with the tip closed. Only the last may sign in.
TEST(TitleSignIn, TheLoginButtonsActOnlyWithTheAgreementAndNoDialogUp) {
  AccountGame game;
  game.Start(eng::PlatformId::Other);
  Title title = MakeTitle(game);
  game.Settle(1);

  title.signIn->ClickKestoLogin();
  // Settling before the check gives a sign-in that was wrongly started the time to show itself.
  game.Settle();
  EXPECT_NE(game.Popup().find("Ripplesong"), std::string::npos) << "the agreement tip";
  EXPECT_FALSE(game.manager().GetAlreadySignIn());

  title.agreement->isOn = true;
  title.signIn->ClickKestoLogin();  // the agreement tip is still up
  game.Settle();
  EXPECT_FALSE(game.manager().GetAlreadySignIn());

  ManagerUI::Instance()->ShowPanelTips(false, "");
  title.signIn->ClickKestoLogin();
  game.Settle();
  EXPECT_TRUE(game.manager().GetAlreadySignIn());
}

// The account has 2 levels in the cloud and 1 on the device, so signing in leaves a choice between
// saves. With no title to show it, the choice must wait in the manager until a new title appears.
TEST(TitleSignIn, ASaveChoiceFoundWithNoTitleUpIsOfferedByTheNextTitle) {
  AccountGame game;
  // The progress text is itself wrapped as a JSON string: dump() adds the quotes and escapes, so
  // it can sit as a value inside the hand-written object.
  game.Control(R"({"cloudSeed": {")" + AccountGame::OpenId("alice") + R"(": )" +
               eng::Json(core_test::ProgressText(AccountGame::OpenId("alice"), 2)).dump() + "}}");
  game.Start(eng::PlatformId::Other);
  eng::Prefs().SetString("localOpenId", AccountGame::OpenId("alice"));
  core_test::StoreProgress(1);
  game.LeaveTitle();
  game.world().Destroy(game.world().FindByName("Title"));  // in play: no title, no chooser
  game.Settle(1);
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle();
  ASSERT_TRUE(game.manager().HasPendingSaveChoice());

  eng::GameObject* title = game.world().CreateObject("NextTitle");
  eng::GameObject* chooser = game.world().CreateObject("PanelCheckData", title);
  for (const char* label : {"OnlineText", "OfflineText"}) game.world().CreateObject(label, chooser)->AddComponent<eng::UiText>();
  chooser->AddComponent<PanelCheckData>();
  // The chooser starts hidden, so finding it active later proves that the new title opened it.
  chooser->SetActive(false);
  // The panel is added last, when the chooser it has to find already stands below it with both
  // texts.
  title->AddComponent<PanelMenuSignIn>();
  game.Settle(1);
  EXPECT_TRUE(chooser->activeSelf());
  EXPECT_EQ(chooser->Find("OnlineText")->GetComponent<eng::UiText>()->text, "Cloud savefile: 2 Levels");
}

// The title is built as in the other tests and only the platform differs. MakeTitle sets no
// positions, so the symmetric 260 and -260 come from the panel.
TEST(TitleSignIn, AndroidHidesTheGuestButtonAndSpreadsTheLogins) {
  AccountGame game;
  game.Start(eng::PlatformId::Android);
  Title title = MakeTitle(game);
  game.Settle(1);
  EXPECT_FALSE(title.guest->activeSelf());
  EXPECT_FLOAT_EQ(title.kesto->GetComponent<eng::UiRect>()->anchoredPosition.x, 260);
  EXPECT_FLOAT_EQ(title.tallo->GetComponent<eng::UiRect>()->anchoredPosition.x, -260);
}

}  // namespace

}  // namespace game
