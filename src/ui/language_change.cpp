/*
 * Turns fixed keys into the player's language through a table with one column per language. Say
 * goes through the live LanguageChange component; Change reads the language preference, scans the
 * rows from the top and returns a copy of the matching column. The table itself never changes, so
 * the only state touched is the size of one label.
 */
#include "ui/language_change.h"

#include "platform/component_type.h"
#include "platform/ui/ui_text.h"
#include "ui/language.h"

namespace game {

// The two misses differ: with no component live the key itself comes back, but a live component
// gives an empty text for a key it does not know.
std::string Say(std::string_view key) {
  LanguageChange* texts = LanguageChange::Instance();
  return texts ? texts->Change(key) : std::string(key);
}

namespace {

// Named because Change also compares against it to size the label; the table row uses the same
// constant, so the two stay equal.
constexpr std::string_view kTalloLinked = "塔洛已绑定";
constexpr float kTalloLinkedJapaneseSize = 35;

// Kept as the screens wrote them, with two mends: the traditional share failure in
// traditional characters, and "mode. We" with its space.
constexpr RuntimeText kTexts[] = {
    {"请 登 陆", {"请 登 录", "請 登 入", "PLEASE LOGIN", "ログインしてください"}},
    {"正 在 登 陆...", {"正 在 登 录...", "登 入 中...", "LOGGING IN...", "ログイン中..."}},
    {"登 录 失 败,请 检 查 网 络 或 稍 后 重 试",
     {"登 录 失 败,请 检 查 网 络 或 稍 后 重 试", "登 入 失 敗,請 檢 查 網 絡 或 稍 後 重 試",
      "Login failed. Please check your connection.", "ログインに失敗しました。通信環境をご確認ください"}},
    {kTalloLinked, {"塔洛已绑定", "塔洛已綁定", "  Tallo Linked", "  Tallo連携済み"}},
    {"Kesto已绑定", {"Kesto已绑定", "Kesto已綁定", "Kesto Linked", "Kesto連携済み"}},
    {"自动登陆失败，请检查网络重试，以免数据丢失",
     {"自动登录失败，请检查网络重试，以免数据丢失", "自動登入失敗，請檢查網絡或稍後重試",
      "Auto login failed. Please check \nyour connection.", "自動ログインに失敗しました。\n通信環境をご確認ください"}},
    {"存档下载失败，请重新登陆或稍后重试",
     {"存档下载失败，请重新登录或稍后重试", "存盤記錄下載失敗，請重新登陸或稍後重試",
      "Failed to download savefile. Please check \nyour connection.",
      "セーブデータのダウンロードに失敗しました。\n通信環境をご確認ください"}},
    {"请安装手机Kesto后重试",
     {"请安装手机Kesto后重试", "請安裝手機Kesto後重試", "Please install Kesto and retry.", "Kestoをインストールしてください"}},
    {"请安装手机塔洛后重试",
     {"请安装手机塔洛后重试", "請安裝手機塔洛後重試", "Please install Tallo and retry.", "Talloをインストールしてください"}},
    {"与服务器断开连接，将以线下模式继续游戏。\n为避免存档数据丢失，建议重新登陆",
     {"与服务器断开连接，将以线下模式继续游戏。\n为避免存档数据丢失，建议重新登录",
      "與伺服器中斷連接，將以線下模式繼續遊戲。 \n為避免存盤數據丟失，建議重新登入",
      "Lost connection to server. The game will \nrun in offline mode. We recommend \nrelogin for data safety.",
      "サーバーとの接続が切断されました。オフライ\nンモードに移行します。データ安全のため、\n再ログインをおすすめします。"}},
    {"线上存档共完成", {"线上存档共完成", "線上存盤記錄共完成", "Cloud savefile: ", "クラウド："}},
    {"线下存档共完成", {"线下存档共完成", "線下存盤記錄共完成", "Local savefile: ", "ローカル："}},
    {"关", {"关", "關", " Levels", "レベル"}},
    {"经典", {"经典", "經典", "Classic", "クラシック"}},
    {"休闲", {"休闲", "休閒", "Endless", "エンドレス"}},
    {"挑战", {"挑战", "挑戰", "Challenge", "チャレンジ"}},
    {"登 录 失 败menu", {"登 录 失 败", "登 入 失 敗", "Login failed.", "ログインに失敗しました。"}},
    {"登 录 失 败tips", {"  登 录 失 败", "  登 入 失 敗", "Login failed.", "  ログインに失敗しました。"}},
    {"登 录 成 功！", {"  登 录 成 功！", "  登 入 成 功！", "Logged in.", "  ログインしました。"}},
    {"分 享 成 功！", {"  分 享 成 功！", "  分 享 成 功！", "Successfully shared.", "  共有しました。"}},
    {"分 享 失 败", {"  分 享 失 败", "  分 享 失 敗", "Failed to share.", "  共有に失敗しました。"}},
    {"登 出 成 功！", {"  登 出 成 功！", "  登 出 成 功！", "Logged out.", "  ログアウトしました。"}},
    {kPastedLevelRefused,
     {"无法读取这段关卡文字，请检查后重试", "無法讀取這段關卡文字，請檢查後重試", "This level text cannot be read. Check it and try again.",
      "このレベルのテキストは読み込めません。確認してください"}},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const RuntimeText> RuntimeTexts() { return kTexts; }

std::string LanguageChange::Change(std::string_view key) {
  const int code = CurrentLanguage();
  // Must come before the column is picked: an absent preference reads as 0, which would give index
  // -1.
  if (!IsLanguageCode(code)) return {};
  for (const RuntimeText& row : kTexts) {
    // Keys match whole, spaces included. The endings "menu" and "tips" keep apart two rows that
    // say the same with different padding.
    if (row.key != key) continue;
    // A side effect of the lookup: the Japanese form of this one text sets the label's size to 35.
    // Other texts and languages leave the size alone.
    if (code == 4 && key == kTalloLinked)
      if (eng::UiText* label = _text.get()) label->size = kTalloLinkedJapaneseSize;
    // Codes start at 1 and columns at 0: code 3 takes texts[2], the English one.
    return std::string(row.texts[static_cast<std::size_t>(code - 1)]);
  }
  return {};
}

RS_REGISTER_COMPONENT(LanguageChange, "LanguageChange") { t.Field("_text", &LanguageChange::_text); }

}  // namespace game
