// The record format: what each kind of value becomes on the wire, and how bytes read back,
// including bytes that end early, lie about their counts or are not UTF-8.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "service_client/orin_records.h"
#include "service_client/utf8_text.h"

namespace {

using Orin::Bytes;
using Orin::Text;
using Orin::VerdexBufferReader;
using Orin::VerdexBufferWriter;

// A record that fails to encode fails the test here and gives empty bytes.
Bytes Encoded(const Orin::VerdexBufferBase& record) {
  std::optional<Bytes> bytes;
  EXPECT_TRUE(record.Encode(bytes));
  return bytes.value_or(Bytes());
}

// Lets a case spell out its bytes field by field.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// One value to write and the exact bytes it has to become.
struct WireCase {
  const char* what;
  std::function<bool(VerdexBufferWriter&)> write;
  Bytes bytes;
};

TEST(VerdexCodec, EachKindOfValueOnTheWire) {
  // Each token takes 17 bytes: four for Type, four for the text count, one for "k" and eight for
  // Expiration.
  Orin::OrinLoginTokenRet access;
  access.Type = 1;
  access.Desc = "k";
  access.Expiration = 2;
  const std::vector<Orin::OrinLoginTokenRet> tokens{access, access};
  // Numbers go out with the highest byte first, so 0x1234 becomes 12 34, and enumerations take
  // four bytes. Texts, byte arrays, lists and maps start with a four-byte count. Absent and empty
  // texts give the same bytes, so a reader cannot tell them apart, while an absent nested record
  // writes nothing at all. For byte arrays a length of -1 means the whole array, and the length is
  // ignored if the array is absent.
  const WireCase cases[] = {
      {"bool false", [](auto& w) { return w.Write(false); }, {0x00}},
      {"bool true", [](auto& w) { return w.Write(true); }, {0x01}},
      {"byte", [](auto& w) { return w.Write(std::uint8_t{0xAB}); }, {0xAB}},
      {"int16 -2", [](auto& w) { return w.Write(std::int16_t{-2}); }, {0xFF, 0xFE}},
      {"uint16", [](auto& w) { return w.Write(std::uint16_t{0x1234}); }, {0x12, 0x34}},
      {"int32 1", [](auto& w) { return w.Write(std::int32_t{1}); }, {0, 0, 0, 1}},
      {"int32 -1", [](auto& w) { return w.Write(std::int32_t{-1}); }, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"uint32", [](auto& w) { return w.Write(std::uint32_t{0x89ABCDEF}); }, {0x89, 0xAB, 0xCD, 0xEF}},
      {"int64 -1", [](auto& w) { return w.Write(std::int64_t{-1}); }, Bytes(8, 0xFF)},
      {"int64", [](auto& w) { return w.Write(std::int64_t{0x0102030405060708}); }, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"uint64", [](auto& w) { return w.Write(std::uint64_t{0xFEDCBA9876543210}); },
       {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}},
      {"enumeration", [](auto& w) { return Orin::WriteValue(w, Orin::OrinErrorCode::Timeout); }, {0, 0, 0, 3}},
      {"negative enumeration", [](auto& w) { return Orin::WriteValue(w, Orin::ChannelType::Empty); },
       {0xFF, 0xFF, 0xFF, 0xFF}},
      {"text", [](auto& w) { return w.Write(Text("abc")); }, {0, 0, 0, 3, 0x61, 0x62, 0x63}},
      {"empty text", [](auto& w) { return w.Write(Text("")); }, {0, 0, 0, 0}},
      {"absent text", [](auto& w) { return w.Write(Text()); }, {0, 0, 0, 0}},
      {"UTF-8 text", [](auto& w) { return w.Write(Text("涟")); }, {0, 0, 0, 3, 0xE6, 0xB6, 0x9F}},
      {"whole byte array", [](auto& w) { return w.Write(std::optional<Bytes>({1, 2, 3}), -1); }, {0, 0, 0, 3, 1, 2, 3}},
      {"part of a byte array", [](auto& w) { return w.Write(std::optional<Bytes>({1, 2, 3}), 2); }, {0, 0, 0, 2, 1, 2}},
      {"absent byte array", [](auto& w) { return w.Write(std::optional<Bytes>(), 7); }, {0, 0, 0, 0}},
      {"list of records", [&](auto& w) { return Orin::WriteList(w, tokens); },
       Concat({{0, 0, 0, 2}, {0, 0, 0, 1, 0, 0, 0, 1, 'k', 0, 0, 0, 0, 0, 0, 0, 2},
               {0, 0, 0, 1, 0, 0, 0, 1, 'k', 0, 0, 0, 0, 0, 0, 0, 2}})},
      {"empty list", [](auto& w) { return Orin::WriteList(w, std::vector<Orin::OrinLoginTokenRet>()); },
       {0, 0, 0, 0}},
      {"map in insertion order", [](auto& w) { return Orin::WriteMap(w, Orin::TextMap{{"b", "2"}, {"a", "1"}}); },
       {0, 0, 0, 2, 0, 0, 0, 1, 'b', 0, 0, 0, 1, '2', 0, 0, 0, 1, 'a', 0, 0, 0, 1, '1'}},
      {"absent nested record", [](auto& w) { return Orin::WriteValue(w, std::optional<Orin::OrinResult>()); }, {}},
      {"action record", [](auto& w) { return Orin::Action().Encode(&w); }, {0, 0, 0, 0}},
  };
  for (const WireCase& c : cases) {
    // A new writer for each case, since bytes add up in a writer.
    VerdexBufferWriter writer;
    EXPECT_TRUE(c.write(writer)) << c.what;
    EXPECT_EQ(writer.GetBufferData(), c.bytes) << c.what;
  }
}

TEST(VerdexCodec, AByteArrayLongerThanItsArrayFailsTheWholeEncoding) {
  // 5 is more than the three bytes there are, and -2 is negative without being the -1 that stands
  // for the whole array.
  for (const std::int32_t length : {5, -2}) {
    Orin::SafeSessionInfo session;
    session.SessionData = Bytes{1, 2, 3};
    VerdexBufferWriter writer;
    EXPECT_FALSE(writer.Write(session.SessionData, length)) << length;
    EXPECT_TRUE(writer.GetBufferData().empty()) << length;
  }
  // Writes four good bytes and then fails, to show what becomes of the part already written.
  struct Partial : Orin::VerdexBufferBase {
    bool WriteTo(VerdexBufferWriter& w) const override {
      return w.Write(std::int32_t{9}) && w.Write(std::optional<Bytes>(Bytes{1, 2, 3}), 5);
    }
    bool ReadFrom(VerdexBufferReader&) override { return true; }
  };
  // Filled beforehand, so that the failed encoding can be seen to clear it.
  std::optional<Bytes> bytes = Bytes{7};
  EXPECT_FALSE(Partial().Encode(bytes));
  EXPECT_FALSE(bytes.has_value()) << "no bytes leave a failed encoding";
  // Encoding into a caller's writer is different: nothing is rolled back, so the four bytes of the
  // 9 remain and the caller must check the return value.
  VerdexBufferWriter writer;
  EXPECT_FALSE(Partial().Encode(&writer));
  EXPECT_EQ(writer.GetBufferData(), (Bytes{0, 0, 0, 9})) << "what came before the failure stays";
  EXPECT_FALSE(Partial().Encode(static_cast<VerdexBufferWriter*>(nullptr)));
}

TEST(VerdexCodec, ZeroBytesDecodeToTheEndOfBufferValues) {
  Orin::WakeupRet wakeup;
  // The fields get values first, so that one reset at the end of the buffer can be told from one
  // left alone.
  wakeup.IsOuterWakeup = true;
  wakeup.MediaTagName = "kept";
  wakeup.ExtensionInfo.Add("kept", "too");
  // Having no bytes at all is not an error: a field that starts exactly at the end has its own
  // rule, and decoding succeeds.
  ASSERT_TRUE(wakeup.Decode(Bytes()));
  EXPECT_FALSE(wakeup.IsOuterWakeup) << "a bool at the end becomes false";
  EXPECT_EQ(wakeup.Channel, Orin::ChannelType::None) << "an enumeration at the end becomes 0, not its default";
  EXPECT_EQ(wakeup.MediaTagName, Text("kept")) << "a text at the end stays";
  EXPECT_EQ(wakeup.ExtensionInfo.size(), 1u) << "a map at the end stays";

  Orin::OrinLoginRet login;
  login.Token.resize(2);
  login.Flag = 5;
  ASSERT_TRUE(login.Decode(Bytes()));
  EXPECT_TRUE(login.Token.empty()) << "a list at the end is emptied";
  EXPECT_EQ(login.Flag, 5) << "an integer at the end stays";

  Orin::SafeSessionInfo session;
  session.SessionData = Bytes{4};
  ASSERT_TRUE(session.Decode(Bytes()));
  EXPECT_EQ(session.SessionData, std::optional<Bytes>(Bytes{4}));
}

TEST(VerdexCodec, RecordsEndingEarlyOrLyingAboutCounts) {
  struct DecodeCase {
    const char* what;
    Bytes bytes;
    bool decodes;
  };
  // What counts is where the bytes stop. Ending between two fields is fine, so four bytes that
  // hold just the error code decode; ending inside a field fails, as with two bytes of a four-byte
  // number. The last case has 14 bytes, 12 of them whole fields, and stops two bytes into the
  // next.
  const DecodeCase cases[] = {
      {"an int32 from two bytes", {0, 0}, false},
      {"an int32 and nothing more", {0, 0, 0, 3}, true},
      {"a text of ten from three bytes", {0, 0, 0, 3, 0, 0, 0, 10, 'a', 'b', 'c'}, false},
      {"a text count cut short", {0, 0, 0, 3, 0, 0}, false},
      {"a whole result", {0, 0, 0, 3, 0, 0, 0, 1, 'x', 0, 0, 0, 0, 0, 0, 0, 7}, true},
      {"a result with an extra code cut short", {0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, false},
  };
  for (const DecodeCase& c : cases) {
    Orin::OrinResult result;
    EXPECT_EQ(result.Decode(c.bytes), c.decodes) << c.what;
  }
  Orin::OrinResult kept;
  // The error code 3 is whole, but only two of the four bytes of the text count follow.
  kept.Decode(Bytes{0, 0, 0, 3, 0, 0});
  EXPECT_EQ(kept.ErrorCode, Orin::OrinErrorCode::Timeout) << "fields read before a failure keep their values";
}

TEST(VerdexCodec, ATextCountOfZeroOrLessKeepsTheFieldAndTakesOnlyTheCount) {
  // The second count is -2 when read as a signed number; it must not be taken for a huge length.
  for (const Bytes& count : {Bytes{0, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFE}}) {
    Orin::OrinResult result;
    result.Reason = "before";
    // Twelve bytes: the error code, the count and the 9. If the count took any byte beyond its own
    // four, ExtCode could not come out as 9.
    ASSERT_TRUE(result.Decode(Concat({{0, 0, 0, 1}, count, {0, 0, 0, 9}})));
    EXPECT_EQ(result.Reason, Text("before"));
    EXPECT_EQ(result.ExtCode, 9) << "the next field starts right after the count";
  }
}

TEST(VerdexCodec, BytesAfterTheLastFieldAreIgnored) {
  // Much larger than the record, like a fixed buffer filled only at its start; the rest stays
  // zero.
  Bytes buffer(4096, 0);
  const Bytes record = Encoded([] {
    Orin::OrinAccountInfo account;
    account.Channel = Orin::ChannelType::Kesto;
    account.OpenId = "ID";
    return account;
  }());
  // The record goes to the front, because decoding starts at the first byte and stops after the
  // last field.
  std::copy(record.begin(), record.end(), buffer.begin());
  Orin::OrinAccountInfo read;
  ASSERT_TRUE(read.Decode(buffer));
  EXPECT_EQ(read.Channel, Orin::ChannelType::Kesto);
  EXPECT_EQ(read.OpenId, Text("ID"));
}

TEST(VerdexCodec, AnyNonZeroByteIsTrue) {
  Orin::OrinInitInfo info;
  // 0x02 is a byte the writer does not produce for a bool, which it writes as 0x00 or 0x01.
  ASSERT_TRUE(info.Decode(Bytes{0x02}));
  EXPECT_TRUE(info.AutoReSignIn);
  ASSERT_TRUE(info.Decode(Bytes{0x00}));
  EXPECT_FALSE(info.AutoReSignIn);
}

TEST(VerdexCodec, ListAndMapCountsBeyondTheRemainingBytesFail) {
  // Four bytes used to ask for 2^31 default records.
  Orin::OrinLoginRet login;
  // Sixteen zero bytes fill the fields that come before the token list, so the next four bytes are
  // its count.
  const Bytes head{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Claims 2,147,483,647 tokens with no bytes left. The count has to be checked against the
  // remaining bytes before the list is sized, or the memory would be asked for first.
  EXPECT_FALSE(login.Decode(Concat({head, {0x7F, 0xFF, 0xFF, 0xFF}})));
  // A small count fails too: two tokens cannot fit in the single byte that remains.
  EXPECT_FALSE(login.Decode(Concat({head, {0, 0, 0, 2}, {0}})));
  EXPECT_TRUE(login.Decode(Concat({head, {0, 0, 0, 0}})));
  Orin::ChapterReportInfo chapter;
  // The same rule for a map, whose count follows a four-byte field here.
  EXPECT_FALSE(chapter.Decode(Bytes{0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF}));
}

TEST(VerdexCodec, AMapThatRepeatsAKeyFailsAndKeepsTheOldMap) {
  Orin::ChapterReportInfo chapter;
  chapter.ExtensionKVList.Add("old", "map");
  // A four-byte field, the count 2, then two entries of ten bytes each: key count, key, value
  // count, value. The first key is at index 12 and the second at index 22.
  const Bytes repeated{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 'a', 0, 0, 0, 1, '1', 0, 0, 0, 1, 'a', 0, 0, 0, 1, '2'};
  EXPECT_FALSE(chapter.Decode(repeated));
  // Neither the first "a" nor any other part of the failed read may show up in the map.
  EXPECT_EQ(chapter.ExtensionKVList, (Orin::TextMap{{"old", "map"}}));
  Bytes distinct = repeated;
  // Changes the second key from "a" to "b", so the repeated key is the only difference between
  // failing and decoding.
  distinct[22] = 'b';
  ASSERT_TRUE(chapter.Decode(distinct));
  // A successful read replaces the map instead of adding to it: "old" is gone.
  EXPECT_EQ(chapter.ExtensionKVList, (Orin::TextMap{{"a", "1"}, {"b", "2"}}));
  ASSERT_TRUE(chapter.Decode(Bytes{0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(chapter.ExtensionKVList, (Orin::TextMap{{"a", "1"}, {"b", "2"}})) << "a count of 0 keeps the map";
}

TEST(VerdexCodec, AFailureInsideANestedRecordEndsOnlyThatRecord) {
  // Async id, then a result whose reason claims ten bytes, then the eight bytes of two flags.
  const Bytes bytes = Concat({Bytes(7, 0), {5}, {0, 0, 0, 3}, {0, 0, 0, 10}, {0, 0, 0, 1}, {0, 0, 0, 2}});
  // The nested result reads its code 3 and the count 10, but only eight bytes are left, so it
  // stops at byte 16 with the count already taken. The outer record then finds its flags at bytes
  // 16 and 20. Had the nested read gone back or skipped ahead, both flags would come out wrong.
  Orin::RealNameResponse response;
  ASSERT_TRUE(response.Decode(bytes));
  EXPECT_EQ(response.AsyncId, 5);
  EXPECT_EQ(response.Result.ErrorCode, Orin::OrinErrorCode::Timeout) << "the nested record keeps what it read";
  EXPECT_FALSE(response.Result.Reason.has_value());
  EXPECT_EQ(response.PopFlag, 1) << "the outer record goes on from where the nested one stopped";
  EXPECT_EQ(response.RealFlag, 2);
}

TEST(VerdexCodec, AnAbsentNestedRecordIsMadeWhenRead) {
  Orin::FlushDataResponseInfo flush;
  // The 16 bytes belong to the other fields. No marker says that the result is absent, so a reader
  // cannot know it was.
  EXPECT_EQ(Encoded(flush).size(), 16u) << "an absent result contributes nothing";
  ASSERT_TRUE(flush.Decode(Bytes()));
  ASSERT_TRUE(flush.Result.has_value());
  // The result made while reading finds no bytes for its code, which becomes 0 and counts as
  // success.
  EXPECT_TRUE(flush.Result->IsSuccess());
}

TEST(VerdexCodec, NoBufferOrNoReaderOrNoWriter) {
  Orin::OrinResult result;
  // A value other than the default, to show that reading without a buffer leaves integers alone.
  result.ExtCode = 4;
  VerdexBufferReader empty;
  ASSERT_TRUE(result.Decode(&empty)) << "a reader without a buffer reads as at the end";
  EXPECT_EQ(result.ExtCode, 4);
  // The casts select the overload that takes a pointer; a null one fails instead of being read as
  // empty.
  EXPECT_FALSE(result.Decode(static_cast<VerdexBufferReader*>(nullptr)));
  EXPECT_FALSE(result.Encode(static_cast<VerdexBufferWriter*>(nullptr)));
}

TEST(VerdexCodec, AReaderFailureLeavesItsPositionThere) {
  // The code and the count take eight bytes. The text claims nine but only one is left, so the
  // reader stays at 8 and the "a" is not consumed.
  const Bytes bytes{0, 0, 0, 3, 0, 0, 0, 9, 'a'};
  VerdexBufferReader reader(bytes);
  Orin::OrinResult result;
  EXPECT_FALSE(result.Decode(&reader));
  EXPECT_EQ(reader.Position(), 8u);
}

TEST(VerdexCodec, TextsThatAreNotUtf8ReadWithReplacementCharacters) {
  // Each broken piece becomes one replacement character, and a cut sequence counts as one piece as
  // far as it was valid: E6 B6 gives one. ED A0 80 would be a surrogate and F4 90 80 80 lies
  // beyond U+10FFFF; both go wrong at the second byte, so every byte is replaced, giving three and
  // four. Valid text passes unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"涟 ok", "涟 ok"},
      {"\xFF", "\uFFFD"},
      {"a\xC3", "a\uFFFD"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xE6\xB6", "\uFFFD"},
      {"\xE6\xB6x", "\uFFFDx"},
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB5"},
  };
  for (const auto& [raw, read] : cases) {
    const Bytes bytes(raw.begin(), raw.end());
    EXPECT_EQ(Orin::DecodeUtf8(bytes), read) << raw;
    Orin::OrinResult result;
    VerdexBufferWriter writer;
    // Fills the error code, so that the text after it lands in Reason.
    writer.Write(std::int32_t{0});
    writer.Write(Text(raw));
    ASSERT_TRUE(result.Decode(writer.GetBufferData()));
    // The same conversion has to apply when the text is read as a field of a record.
    EXPECT_EQ(result.Reason, Text(read));
  }
}

}  // namespace
