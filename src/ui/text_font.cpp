/*
 * Translates a label by looking up its authored text in a fixed caption table and taking the text
 * and size of the current language. The first frame records the authored text and size, and later
 * language changes start again from that record. They cannot start from the label, since a
 * translated text no longer matches its row's caption.
 */
#include "ui/text_font.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "ui/language.h"

namespace game {
namespace {

// Kept as authored, with one mend: the Japanese drag caption breaks its line where the
// apostrophe and "n" stood.
constexpr CaptionText kCaptions[] = {
    {"塔 洛 登 陆", {"塔 洛 登 录", "塔 洛 登 入", " Tallo Login", "Talloでログイン"}, {0, 0, 0, 30}},
    {"Kesto 登 陆", {"Kesto 登 录", "Kesto 登 入", "Kesto Login", "Kestoでログイン"}, {0, 0, 0, 30}},
    {"游 客 登 陆", {"游 客 登 录", "訪 客 登 入", "Guest Login", "ゲ ス ト"}, {0, 0, 0, 30}},
    {"检测到存档未同步，请选择想要保留的存档",
     {"", "存檔未同步，請選擇欲遊玩的存盤記錄", "Save data not sync. \nPlease select a savefile to keep.",
      "セーブの同期化を完了していません。\n遊ぶセーブデータを選んでください"},
     {0, 0, 0, 0}},
    {"线 上 存 档", {"", "  線上存盤記錄", "Cloud", "クラウド"}, {0, 0, 0, 0}},
    {"线 下 存 档", {"", "  線下存盤記錄", "Local", "ローカル"}, {0, 0, 0, 0}},
    {"点击屏幕\n释放水纹", {"", "點擊屏幕\n釋放水紋", "Tap to release\nLUMO", "タップでLUMO\nを放つ"}, {0, 0, 40, 43}},
    {"水纹触碰时\n发出声音", {"", "水紋觸碰時\n發出聲音", "Play sound on\nLUMO pass", "LUMO通過時\nに音が鳴る"}, {0, 0, 40, 0}},
    {"还原最初的音\n乐即可过关", {"", "還原最初的音\n樂即可過關", "Recreate the\nstarting music", "最初の音楽を再\n現すればクリア"},
     {0, 0, 0, 42}},
    {"吸收并重新在\n原地释放光圈", {"", "吸收並重新在\n原地釋放光圈", "Stops LUMO\nand re-release", "止めて、再\n度放つ"},
     {0, 0, 40, 0}},
    {"光圈触碰时，立\n刻吸收光圈", {"", "光圈觸碰時，立\n刻吸收光圈", "Instantly stops\nLUMO", "LUMOをせき\n止める"},
     {43, 43, 40, 0}},
    {"长按并拖动\n可以移动位置", {"", "長按並拖動\n可以移動位置", "Drag to move", "ドラッグで\n移動可能"}, {0, 0, 40, 0}},
    {"层数表示\n可用次数", {"", "層數表示\n可用次數", "Has limited\nuses", "使用回数に\n制限あり"}, {0, 0, 40, 0}},
    {"退出当前关卡", {"", "退出當前關卡", "Exit current\nstage", "ステージから\n出る"}, {0, 0, 0, 0}},
    {"重新开始关卡", {"", "重新開始關卡", "Restart stage", "ステージを\nリセットする"}, {0, 0, 0, 0}},
    {"打开此帮助页", {"", "打開此幫助頁", "Open this help", "この画面を開く"}, {0, 0, 40, 43}},
    {"重新播放音乐", {"", "重新播放音樂", "Replay the\nmusic", "音楽を再生する"}, {0, 0, 0, 43}},
    {"游客登录时，数据无法同步到其他设备，卸载游戏会导\n致数据丢失。\n是否仍然进行游客登录？",
     {"", "訪客登入時，存盤無法同步到其他設備，卸載遊戲會導\n致存盤丟失。\n是否仍然進行訪客登入？",
      "By guest login, your save data will be stored in your\ndevice, and will be deleted when you uninstall the game. "
      "\nAre you sure to login as guest ?",
      "ゲストログイン時、セーブデータはデバイス上に保存\nされ、ゲームをアンインストールすると削除されます。\nゲストログインを行いますか ？"},
     {0, 0, 42, 43}},
};

// Matches the whole string exactly, spaces and line breaks included, so an edit to an authored
// label must be repeated in its table row.
bool IsCaption(std::string_view text) {
  for (const CaptionText& row : kCaptions)
    if (row.caption == text) return true;
  return false;
}

}  // namespace

std::span<const CaptionText> FontCaptions() { return kCaptions; }

void TextFont::OnFirstFrame() {
  _text = object().GetComponent<eng::UiText>();
  eng::UiText* label = _text.get();
  if (!label) return;
  authored_ = label->text;
  authoredSize_ = label->size;
  // Until this is set FollowLanguage does nothing; a change of language before the first frame is
  // picked up by the read just below.
  translated_ = true;
  i = CurrentLanguage();
  SetLanguageFont(*label, i);
  textLanguageChange(authored_);
}

void TextFont::FollowLanguage() {
  eng::UiText* label = _text.get();
  if (!translated_ || !label) return;
  i = CurrentLanguage();
  // The font follows the language for every label, including those whose text is left alone below.
  SetLanguageFont(*label, i);
  // A text that is none of the captions belongs to whatever else translates the label.
  if (!IsCaption(authored_)) return;
  // Sizes of 0 in the table mean no change, so the authored size has to be restored first. The
  // music replay caption, for example, sets 43 in language 4 and 0 in language 3; switching from 4
  // to 3 would otherwise keep 43.
  label->size = authoredSize_;
  textLanguageChange(authored_);
}

void TextFont::textLanguageChange(const std::string& s) {
  eng::UiText* label = _text.get();
  if (!label) return;
  // Set before the lookup, so an invalid language code or a text without a row still leaves `s` on
  // the label.
  label->text = s;
  if (!IsLanguageCode(i)) return;
  // Language codes start at 1 and the arrays at 0, so language 3 reads index 2. The code check
  // above must come first, as code 0 would wrap to a huge index.
  const auto index = static_cast<std::size_t>(i - 1);
  for (const CaptionText& row : kCaptions) {
    if (row.caption != s) continue;
    if (row.sizes[index] > 0) label->size = row.sizes[index];
    // An empty entry falls back to the caption, as in language 1 for most rows, where the authored
    // text already serves.
    label->text = std::string(row.texts[index].empty() ? row.caption : row.texts[index]);
    return;
  }
}

RS_REGISTER_COMPONENT(TextFont, "TextFont") {}

}  // namespace game
