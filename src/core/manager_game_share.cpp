// Sharing a won stage: the picture getshowpath wrote, handed to the SDK; its answer as a tip.
#include <algorithm>
#include <string>

#include "core/account_notices.h"
#include "core/account_texts.h"
#include "core/manager_game.h"
#include "platform/log.h"
#include "platform/services.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_event.h"
#include "sdk_bridge/vu_platform.h"
#include "ui/language_change.h"

namespace game {

namespace {

constexpr std::string_view kPictureName = "ScreenShot";

// The two apps' scene enums are different types, so the scene is kept as an int, and tallo tells
// ShareImage which enum to cast it back to and which SDK call to make.
struct PictureTarget {
  std::string_view type;
  bool tallo;  // else Kesto
  int scene;
};

// Types are matched exactly, including case. ShareImage ignores a type that has no row here.
constexpr PictureTarget kPictureTargets[] = {
    {"Yx", true, Tavi::TalloScene_Session},
    {"Yxtimeline", true, Tavi::TalloScene_Timeline},
    {"Kesto", false, Tavi::KestoScene_Session},
    {"Vassel", false, Tavi::KestoScene_Vassel},
};

// The share result's owner: one per run, whatever manager exists.
constexpr int kShareResultOwner = 0;

// For each app, the not-installed and unsupported-API flags lead to the same install tip. A flag
// without a case of its own falls to the general failure tip, so the player gets an answer
// whatever the SDK reports.
std::string_view ShareTipFor(int flag) {
  using F = Tavi::eFlag;
  switch (flag) {
    case F::eFlag_Succ: return account::kShared;
    case F::eFlag_Kesto_NotInstall:
    case F::eFlag_Kesto_NotSupportApi: return account::kInstallKesto;
    case F::eFlag_Yx_NotInstall:
    case F::eFlag_Yx_NotSupportApi: return account::kInstallTallo;
    default: return account::kShareFailed;
  }
}

// A share without a picture written for it would send whatever an earlier run left there.
bool PictureReady(const GetShotPath& shot) {
  if (shot.HasPicture()) return true;
  eng::LogWarning("share skipped: no picture was written for it");
  account::ShowBottomTip(Say(account::kShareFailed));
  return false;
}

// Counts code points rather than bytes. UTF-8 continuation bytes have the form 10xxxxxx, so
// masking with 0xC0 leaves 0x80 and they are skipped: "a分" is four bytes and gives 2.
std::int32_t CharacterCount(const std::string& utf8) {
  return static_cast<std::int32_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// The initialiser of a function-local static runs once per process, so a second manager's OnCreate
// adds no second handler and one share result does not show its tip twice.
void ManagerGame::SubscribeShareResultOnce() {
  static const bool subscribed = [] {
    Tavi::TaviEvent::Instance().ShareEvent.Add(&kShareResultOwner, &ManagerGame::OnTaviShareResult);
    return true;
  }();
  static_cast<void>(subscribed);
}

void ManagerGame::ShareImage(const std::string& type) {
  eng::LogDebug("分享" + Orin::CodeText(m_state));
  needToTipsError = false;
  const auto* target = std::find_if(std::begin(kPictureTargets), std::end(kPictureTargets),
                                    [&type](const PictureTarget& t) { return t.type == type; });
  // The type is tested first, so an unknown type ends silently, while a known type without a
  // picture also gets PictureReady's failure tip.
  if (target == std::end(kPictureTargets) || !PictureReady(getshowpath)) return;
  const std::string path = GetShotPath::GetFilepath(kPictureName).string();
  account::Try("picture share", [target, &path] {
    Tavi::ITavi& sdk = Tavi::VuPlatform::Instance();
    if (target->tallo) {
      sdk.VuSendToTalloWithPhotoPath(static_cast<Tavi::eTalloScene>(target->scene), std::string("MSG_INVITE"), path,
                                     std::string("SendToTallo_extInfo"), std::string("TALLO_SNS_JUMP_SHOWRANK"));
    } else {
      sdk.VuSendToKestoWithPhoto(static_cast<Tavi::eKestoScene>(target->scene), path);
    }
  });
}

// Sends a link card with the picture, and only for players logged in through Kesto; on other
// channels it returns without a tip.
void ManagerGame::ShareMessage(const std::string& type) {
  if (loginChannel != Orin::ChannelType::Kesto) return;
  // KestoScene_None doubles as the mark for a type that neither comparison below recognised.
  Tavi::eKestoScene scene = Tavi::KestoScene_None;
  if (type == "Kesto") scene = Tavi::KestoScene_Session;
  if (type == "Vassel") scene = Tavi::KestoScene_Vassel;
  if (scene == Tavi::KestoScene_None || !PictureReady(getshowpath)) return;
  const std::string appId = eng::GameSettings().GetString(account::kKestoAppIdSetting, "");
  // The app id goes in twice, once in the path and once in the query: base B and id 123 give
  // "B/directout/detail/123?_wv=1031&appid=123".
  const std::string link = eng::GameSettings().GetString(account::kKestoGameCentreSetting, "") +
                           "/directout/detail/" + appId + "?_wv=1031&appid=" + appId;
  const std::string path = GetShotPath::GetFilepath(kPictureName).string();
  account::Try("link message", [&] {
    Tavi::VuPlatform::Instance().VuSendToKesto(scene, std::string(account::kShareTitle),
                                               std::string(account::kShareText), link, path, CharacterCount(path));
  });
}

void ManagerGame::OnTaviShareResult(const Tavi::ShareRet& ret) {
  account::ShowBottomTip(Say(ShareTipFor(ret.flag)));
}

}  // namespace game
