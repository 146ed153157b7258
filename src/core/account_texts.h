#pragma once
#include <string_view>

// The texts the account flows show, by the key LanguageChange turns into the player's language,
// the two shown as they stand, and the settings the publisher issues.
namespace game::account {

inline constexpr std::string_view kLoggingIn = "正 在 登 陆...";
inline constexpr std::string_view kLoggedIn = "登 录 成 功！";
inline constexpr std::string_view kLoginFailed = "登 录 失 败tips";
inline constexpr std::string_view kInstallKesto = "请安装手机Kesto后重试";
inline constexpr std::string_view kInstallTallo = "请安装手机塔洛后重试";
inline constexpr std::string_view kDisconnected = "与服务器断开连接，将以线下模式继续游戏。\n为避免存档数据丢失，建议重新登陆";
inline constexpr std::string_view kDownloadFailed = "存档下载失败，请重新登陆或稍后重试";
inline constexpr std::string_view kShared = "分 享 成 功！";
inline constexpr std::string_view kShareFailed = "分 享 失 败";
// Shown as they stand in every language.
inline constexpr std::string_view kBanned = "该账号已被封号";
inline constexpr std::string_view kSignedInElsewhere = "该账号已在其他设备登陆";

// The link message of a share.
inline constexpr std::string_view kShareTitle = "我在玩「涟」";
inline constexpr std::string_view kShareText = "这个游戏很治愈，\n整个人都平静了，\n你也来试试？";

// Settings: the product's app ids on the two platforms and the crash service, and the scheme and
// host of the first platform's game centre.
inline constexpr std::string_view kTalloAppIdSetting = "TalloAppId";
inline constexpr std::string_view kKestoAppIdSetting = "KestoAppId";
inline constexpr std::string_view kQuiloAppIdSetting = "QuiloAppId";
inline constexpr std::string_view kKestoGameCentreSetting = "kestoGameCentre";

// Preferences: the channel of the last sign-in, and whether the device holds progress of the
// account "localOpenId" names that its cloud save has not confirmed.
inline constexpr std::string_view kLocalChannel = "localChannel";
inline constexpr std::string_view kLocalUnsent = "localUnsent";
// Progress no cloud save had confirmed when guest play began, kept under this prefix and its
// account's id (none for play before any sign-in) until a sign-in reconciles it.
inline constexpr std::string_view kSetAsidePrefix = "setAside:";

}  // namespace game::account
