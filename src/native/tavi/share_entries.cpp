// Shares: each one that passes lands as one line in <root>/outbox/shares.jsonl.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"
#include "native/tavi/adapter_state.h"
#include "native/tavi/login_record.h"
#include "native/tavi/simulated_entries.h"

namespace tavi_standin {
namespace {

constexpr int kTallo = 1;
constexpr int kKesto = 2;
constexpr int kFlagError = -1;

// Compares the first 8 bytes with the PNG signature and looks no further, so a damaged picture
// with an intact start passes. Null, an empty path, an unreadable file and a file shorter than 8
// bytes all give false.
bool IsPng(const char* path) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!path || !*path) return false;
  std::ifstream in(path, std::ios::binary);
  unsigned char head[8] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  return std::equal(std::begin(head), std::end(head), std::begin(kSignature));
}

// Keeps "no text" (JSON null) apart from an empty text in the outbox.
Json Text(const char* text) { return text ? Json(text) : Json(nullptr); }

// The answer, and the outbox line when the share goes through.
void Share(int platform, const char* picture, Json entry) {
  AdapterState& adapter = AdapterState::Get();
  const TaviControl control = adapter.Control();
  // The configured outcome comes first: a forced failure is answered without looking at the
  // picture or writing to the outbox.
  const int stateFlag = *FlagCode(control.shareState);
  if (stateFlag != 0) {
    adapter.Answer(ShareAnswer(platform, stateFlag, "Share fail: " + control.shareState));
    return;
  }
  // A null picture means there is nothing to check, while "" is a required picture that is missing
  // and fails in IsPng.
  if (picture && !IsPng(picture)) {
    adapter.Answer(ShareAnswer(platform, kFlagError, "Share fail: the picture is missing or not a PNG"));
    return;
  }
  entry["platform"] = platform;
  // The line is written before success is queued, so whoever receives the success message can
  // already find the share in the outbox.
  if (!standin::AppendLine(standin::StandinRoot() / "outbox" / "shares.jsonl", entry.dump())) {
    adapter.Answer(ShareAnswer(platform, kFlagError, "Share fail: the outbox cannot be written"));
    return;
  }
  adapter.Answer(ShareAnswer(platform, 0, "Share success"));
}

// A link message's picture reference names a local picture unless it is an address.
const char* LocalPicture(const char* reference) {
  if (!reference || !*reference) return nullptr;
  return std::string_view(reference).find("://") == std::string_view::npos ? reference : nullptr;
}

}  // namespace

void Run(Tag<EntryId::SendToTalloWithPhotoPath>, tavi_int scene, tavi_text mediaTagName, tavi_text imgPath,
         tavi_text messageExt, tavi_text messageAction) {
  Json entry = {{"entry", "SendToTalloWithPhotoPath"}, {"scene", scene},
                {"mediaTagName", Text(mediaTagName)},  {"imgPath", Text(imgPath)},
                {"messageExt", Text(messageExt)},      {"messageAction", Text(messageAction)}};
  // The null path becomes "" so that Share refuses it; passed on as null it would count as a share
  // without a picture.
  Share(kTallo, imgPath ? imgPath : "", std::move(entry));
}

void Run(Tag<EntryId::SendToKestoWithPhoto>, tavi_int scene, tavi_text imgPath) {
  Json entry = {{"entry", "SendToKestoWithPhoto"}, {"scene", scene}, {"imgPath", Text(imgPath)}};
  Share(kKesto, imgPath ? imgPath : "", std::move(entry));
}

tavi_bool Run(Tag<EntryId::SendToKesto>, tavi_int scene, tavi_text title, tavi_text desc, tavi_text url,
              tavi_text imgurl, tavi_int imgUrlLen) {
  Json entry = {{"entry", "SendToKesto"}, {"scene", scene},         {"title", Text(title)},  {"desc", Text(desc)},
                {"url", Text(url)},       {"imgUrl", Text(imgurl)}, {"imgUrlLen", imgUrlLen}};
  Share(kKesto, LocalPicture(imgurl), std::move(entry));
  // Says only that the call was taken. Success or failure arrives later as OnShareNotify.
  return TAVI_TRUE;
}

}  // namespace tavi_standin
