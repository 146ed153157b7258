// The service client's records and code tables: their bytes, their defaults, their text forms,
// and that every record reads back what it wrote.
#include <gtest/gtest.h>

#include "service_client/orin_records.h"

namespace {

using Orin::Bytes;
using Orin::Text;

// A failed Encode is reported without ending the test, since a function that returns a value
// cannot use ASSERT. The caller then gets empty bytes, so its own comparison usually fails as
// well.
Bytes Encoded(const Orin::VerdexBufferBase& record) {
  std::optional<Bytes> bytes;
  EXPECT_TRUE(record.Encode(bytes));
  return bytes.value_or(Bytes());
}

// ExtCode is fixed at a value other than zero, so a reader that drops it cannot pass for one that
// read it. ExtCode2 stays zero unless the caller asks for more.
Orin::OrinResult Failure(Orin::OrinErrorCode code, const char* reason, std::int32_t extCode2 = 0) {
  Orin::OrinResult result;
  result.ErrorCode = code;
  result.Reason = reason;
  result.ExtCode = 11;
  result.ExtCode2 = extCode2;
  return result;
}

TEST(OrinRecords, AResultOnTheWireAndAsText) {
  Orin::OrinResult result;
  result.ErrorCode = Orin::OrinErrorCode::Timeout;
  result.Reason = "x";
  result.ExtCode2 = 7;
  // Numbers take four bytes, highest first, and a text is its byte length followed by its bytes.
  // That gives code 3, length 1, 'x', 0 and 7, so 4 + 4 + 1 + 4 + 4 = 17 bytes. The text form has
  // another order and puts the reason last.
  EXPECT_EQ(Encoded(result), (Bytes{0, 0, 0, 3, 0, 0, 0, 1, 'x', 0, 0, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(result.ToString(), "Timeout, 0, 7, x");
  // A code without a name is written as its number, and an absent reason leaves the text ending
  // after the last comma and space.
  result.ErrorCode = static_cast<Orin::OrinErrorCode>(99);
  result.Reason.reset();
  EXPECT_EQ(result.ToString(), "99, 0, 7, ");

  Orin::OrinResult fromNothing = Failure(Orin::OrinErrorCode::AuthFailed, "r");
  fromNothing = Orin::OrinResult();
  // Decoding no bytes at all succeeds and leaves every field as it was. The record was reset just
  // before, so what remains is success with an absent reason, not an empty one.
  ASSERT_TRUE(fromNothing.Decode(Bytes()));
  EXPECT_TRUE(fromNothing.IsSuccess());
  EXPECT_FALSE(fromNothing.Reason.has_value());
}

TEST(OrinRecords, DefaultsAndTheirBytes) {
  Orin::OrinInitInfo init;
  // The flag starts out true and is the whole record, one byte on the wire.
  EXPECT_EQ(Encoded(init), Bytes{1});
  init.AutoReSignIn = false;
  EXPECT_EQ(Encoded(init), Bytes{0});

  Orin::OrinLoginRet login;
  login.OpenId = "O";
  login.UserId = "U";
  // Each of the eight fields takes four bytes here, either as a number, a text length or the token
  // count. The letters 'O' and 'U' add one byte each, which makes 34. An unset text is still
  // written as length zero, so later fields keep their place.
  EXPECT_EQ(Encoded(login), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'O',  //
                                   0, 0, 0, 0,                                              // no tokens
                                   0, 0, 0, 1, 'U', 0, 0, 0, 0, 0, 0, 0, 0}));

  // The same enum has different defaults in different records: a wake-up starts at Empty, which is
  // -1, and an account at None. Neither can be taken from the other.
  EXPECT_EQ(Orin::WakeupRet().Channel, Orin::ChannelType::Empty);
  EXPECT_EQ(Orin::SensWordsInfo().WordsType, Orin::SensWordsType::PlayerName);
  EXPECT_EQ(Orin::OrinAccountInfo().Channel, Orin::ChannelType::None);
  EXPECT_FALSE(Orin::OrinAccountInfo().OpenId.has_value());
}

TEST(OrinRecords, CloudSaveAnswers) {
  Orin::LoadDataResponseInfo load;
  // The result fills the first 16 bytes: code 0x2C, which is 44, then an empty reason and two zero
  // extension codes. The two ids take eight bytes each, and the data length and the size four
  // each, 40 in all.
  const Bytes noData{0, 0, 0, 0x2C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // LoadNoData
                     0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9,     // game id, async id
                     0, 0, 0, 0, 0, 0, 0, 0};                            // no data, size 0
  // This has to stop the test on failure, because the next line reaches through Result, which may
  // be absent in this record.
  ASSERT_TRUE(load.Decode(noData));
  EXPECT_EQ(load.Result->ErrorCode, Orin::OrinErrorCode::LoadNoData);
  EXPECT_EQ(load.GameId, 1);
  EXPECT_EQ(load.AsyncId, 9);
  EXPECT_EQ(load.Data, Text("")) << "an empty text on the wire keeps the empty default, never absent";

  Orin::FlushDataResponseInfo flush;
  // A flush answer begins with its result, so the bytes of a result alone are a valid short
  // answer. Input that ends between two fields is accepted, and the ids that were never reached
  // keep their zeros.
  ASSERT_TRUE(flush.Decode(Encoded(Failure(Orin::OrinErrorCode::NeedSignIn, "again"))));
  EXPECT_EQ(flush.GameId, 0);
  EXPECT_EQ(flush.AsyncId, 0);
  EXPECT_EQ(flush.Result, Failure(Orin::OrinErrorCode::NeedSignIn, "again"));
}

TEST(OrinRecords, TheGameIdIsSixtyFourBitsAndTheSizeThirtyTwo) {
  Orin::LoadDataResponseInfo load;
  load.Result = Orin::OrinResult();
  load.GameId = 0x0102030405060708;
  load.Size = 0xFFFFFFFF;
  const Bytes bytes = Encoded(load);
  // The sum is the result with an empty reason, the game id, the async id, the length of the empty
  // data and the size. It is asserted first because the slices below index into these 40 bytes.
  ASSERT_EQ(bytes.size(), 16u + 8 + 8 + 4 + 4);
  // Each byte of the id is different, so a swapped byte order or a loss of the upper half would
  // show.
  EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.begin() + 24), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  Orin::LoadDataResponseInfo read;
  ASSERT_TRUE(read.Decode(bytes));
  // With every bit set, a size read as a signed number would come back as -1.
  EXPECT_EQ(read.Size, 0xFFFFFFFFu);
}

// Samples with every field away from its default, so a field one side skips shows.
template <class Record>
Record Sample();

// The primary template is declared without a body, so a record added to AllRecords without a
// specialization here fails to link instead of being tested with defaults.
template <>
Orin::OrinResult Sample() {
  // The last character takes three bytes in UTF-8, so a length counted in characters on one side
  // and in bytes on the other would not read back.
  return Failure(Orin::OrinErrorCode::PeerStopSession, "kicked 涟", 3);
}
template <>
Orin::Result Sample() {
  return Orin::Result(Orin::ErrorCode::InvalidToken, 5, 6, Text("r"));
}
template <>
Orin::OrinInitInfo Sample() {
  Orin::OrinInitInfo r;
  r.AutoReSignIn = false;
  return r;
}
template <>
Orin::OrinLoginTokenRet Sample() {
  Orin::OrinLoginTokenRet r;
  r.Type = Orin::OrinLoginTokenRet::kTokenRefresh;
  r.Desc = "TOKEN";
  // A negative value checks that the sign survives the trip.
  r.Expiration = -7;
  return r;
}
template <>
Orin::OrinLoginRet Sample() {
  Orin::OrinLoginRet r;
  r.Flag = -2;
  r.Desc = "desc";
  r.Platform = 2;
  r.OpenId = "OPEN";
  // One token is full and the other nearly empty, so the reader must find where each element ends.
  // Giving the second its own Desc also makes a swap or a repeated first element visible.
  r.Token = {Sample<Orin::OrinLoginTokenRet>(), Orin::OrinLoginTokenRet()};
  r.Token[1].Desc = "second";
  r.UserId = "user";
  r.Pf = "pf";
  r.PfKey = "key";
  return r;
}
template <>
Orin::OrinAccountInfo Sample() {
  Orin::OrinAccountInfo r;
  r.Channel = Orin::ChannelType::Twitter;
  r.OpenId = "id";
  r.AccessToken = "a";
  r.RefreshToken = "r";
  return r;
}
template <>
Orin::WakeupRet Sample() {
  Orin::WakeupRet r;
  r.IsOuterWakeup = true;
  r.IsMultiAccount = true;
  r.State = Orin::WakeupState::NeedSelectAccount;
  r.Channel = Orin::ChannelType::Kesto;
  r.PreChannel = Orin::ChannelType::Empty;
  r.MediaTagName = "m";
  r.OpenId = "o";
  r.PreOpenId = "p";
  r.Lang = "l";
  r.Country = "c";
  r.MessageExt = "e";
  // The second pair has an empty value, which must come back as a pair and not be dropped.
  r.ExtensionInfo = {{"k1", "v1"}, {"k0", ""}};
  return r;
}
template <>
Orin::RealNameResponse Sample() {
  Orin::RealNameResponse r;
  // This needs more than 32 bits. An id cut to four bytes would read back as 0.
  r.AsyncId = 1LL << 40;
  r.Result = Sample<Orin::OrinResult>();
  r.PopFlag = 1;
  r.RealFlag = 2;
  r.MobileFlag = 3;
  return r;
}
template <>
Orin::FlushDataResponseInfo Sample() {
  Orin::FlushDataResponseInfo r;
  r.Result = Sample<Orin::OrinResult>();
  r.GameId = -5;
  r.AsyncId = 6;
  return r;
}
template <>
Orin::LoadDataResponseInfo Sample() {
  Orin::LoadDataResponseInfo r;
  r.Result = Sample<Orin::OrinResult>();
  r.GameId = 5;
  r.AsyncId = -6;
  r.Data = "{\"progress\":1}";
  // The byte length of the text above. Size is a field of its own and is set by hand here, so it
  // has to be changed together with Data.
  r.Size = 14;
  return r;
}
template <>
Orin::ChapterReportInfo Sample() {
  Orin::ChapterReportInfo r;
  r.Chapter = 4;
  r.ExtensionKVList = {{"a", "b"}};
  return r;
}
template <>
Orin::ChapterReportResponse Sample() {
  Orin::ChapterReportResponse r;
  r.AsyncId = 2;
  r.Result = Sample<Orin::OrinResult>();
  r.ResultMsg = "msg";
  return r;
}
template <>
Orin::GeneralReportInfo Sample() {
  Orin::GeneralReportInfo r;
  r.Reserve1 = 1;
  r.Reserve2 = -2;
  r.Reserve3 = 3;
  r.ExtensionKVList = {{"x", "y"}, {"z", "w"}};
  return r;
}
template <>
Orin::GeneralReportResponse Sample() {
  Orin::GeneralReportResponse r;
  r.AsyncId = 3;
  r.Result = Sample<Orin::OrinResult>();
  r.ResultMsg = "ok";
  return r;
}
template <>
Orin::SensWordsInfo Sample() {
  Orin::SensWordsInfo r;
  r.WordsType = Orin::SensWordsType::Article;
  r.Text = "words";
  return r;
}
template <>
Orin::SensWordsResponse Sample() {
  Orin::SensWordsResponse r;
  r.AsyncId = 4;
  r.Result = Sample<Orin::OrinResult>();
  r.ProcessedText = "w***s";
  return r;
}
template <>
Orin::SafeSessionInfo Sample() {
  Orin::SafeSessionInfo r;
  // A zero byte and 0xFF would not survive being handled as text, so this shows that the data
  // travels as raw bytes.
  r.SessionData = Bytes{0, 1, 0xFF};
  r.SessionLen = 3;
  return r;
}
template <>
Orin::SafeTokenResponse Sample() {
  Orin::SafeTokenResponse r;
  r.AsyncId = 5;
  r.Result = Sample<Orin::OrinResult>();
  r.TokenData = Bytes{9, 8};
  r.TokenLen = 2;
  return r;
}
template <>
Orin::Action Sample() {
  // No field is set, so the round trip of this record covers only its default state.
  return Orin::Action();
}

template <class Record>
class EveryRecord : public ::testing::Test {};
using AllRecords =
    ::testing::Types<Orin::OrinResult, Orin::Result, Orin::OrinInitInfo, Orin::OrinLoginTokenRet, Orin::OrinLoginRet,
                     Orin::OrinAccountInfo, Orin::WakeupRet, Orin::RealNameResponse, Orin::FlushDataResponseInfo,
                     Orin::LoadDataResponseInfo, Orin::ChapterReportInfo, Orin::ChapterReportResponse,
                     Orin::GeneralReportInfo, Orin::GeneralReportResponse, Orin::SensWordsInfo,
                     Orin::SensWordsResponse, Orin::SafeSessionInfo, Orin::SafeTokenResponse, Orin::Action>;
// The typed test below is built once for each type in the list. A new record needs an entry there
// and a Sample specialization.
TYPED_TEST_SUITE(EveryRecord, AllRecords);

TYPED_TEST(EveryRecord, ReadsBackWhatItWrote) {
  const TypeParam sample = Sample<TypeParam>();
  const Bytes bytes = Encoded(sample);
  TypeParam read;
  ASSERT_TRUE(read.Decode(bytes));
  EXPECT_TRUE(read == sample);
  // Equality alone is not enough: Orin::Result compares by code, so a lost reason or extension
  // value would pass the line above. Writing the record again and comparing bytes catches that.
  EXPECT_EQ(Encoded(read), bytes);
  // Taking one byte off an empty record would step before its start, so the shortest records are
  // left out.
  if (bytes.size() > 1) {
    TypeParam cut;
    // Decode may accept shortened input, as it does when the input ends between two fields, so
    // success alone is no failure here. What must not happen is that it succeeds and also gives
    // back the full bytes.
    EXPECT_FALSE(cut.Decode(Bytes(bytes.begin(), bytes.end() - 1)) && Encoded(cut) == bytes)
        << "a record missing its last byte does not read as the whole";
  }
}

TEST(OrinRecords, TheBridgeResultKeepsEveryFieldAndComparesByCode) {
  const Orin::Result sample = Sample<Orin::Result>();
  Orin::Result read;
  ASSERT_TRUE(read.Decode(Encoded(sample)));
  // The fields are checked one by one because comparing the two results would look only at their
  // codes.
  EXPECT_EQ(read.Reason, Text("r"));
  EXPECT_EQ(read.Extend, 5);
  EXPECT_EQ(read.Extend2, 6);
  // Two results with the same code are equal although their reasons differ. Code that cares about
  // the reason has to compare it separately.
  EXPECT_TRUE(Orin::Result(Orin::ErrorCode::Timeout, Text("a")) == Orin::Result(Orin::ErrorCode::Timeout, Text("b")));
  EXPECT_FALSE(Orin::Result::Unknown == Orin::Result::Success);
  EXPECT_EQ(Orin::Result::LeafNotFound.ErrorCode, Orin::ErrorCode::LeafNotFound);
  EXPECT_FALSE(Orin::Result::LeafNotFound.Reason.has_value());
}

// True when ToString can be called on a const record. A missing method makes this false instead of
// stopping the build.
template <class Record>
concept HasTextForm = requires(const Record& record) { record.ToString(); };

TEST(OrinRecords, RecordsHoldingTokensHaveNoTextForm) {
  // These are checked while compiling, so giving a record with tokens or session data a text form
  // breaks the build before that text can reach a log.
  static_assert(!HasTextForm<Orin::OrinLoginRet>);
  static_assert(!HasTextForm<Orin::OrinLoginTokenRet>);
  static_assert(!HasTextForm<Orin::OrinAccountInfo>);
  static_assert(!HasTextForm<Orin::SafeSessionInfo>);
  static_assert(!HasTextForm<Orin::SafeTokenResponse>);
  // The counterpart that must be true. Without it, a concept that was false for every type would
  // satisfy the checks above.
  static_assert(HasTextForm<Orin::OrinResult>);
  SUCCEED();
}

TEST(OrinCodes, NamesAndNumbers) {
  // The literal number and name of each row are compared with what the enum and CodeText give.
  // Codes travel as numbers, so renumbering a value would change the meaning of bytes already
  // agreed with the library.
  struct CodeCase {
    std::string text;
    std::int32_t number;
    std::int32_t expected;
    std::string name;
  };
  using namespace Orin;
  // The last three rows cast numbers that have no name in their table. CodeText then gives the
  // number itself, with its sign, so -3 becomes "-3".
  const CodeCase cases[] = {
      {CodeText(OrinErrorCode::Success), 0, static_cast<std::int32_t>(OrinErrorCode::Success), "Success"},
      {CodeText(OrinErrorCode::Timeout), 3, static_cast<std::int32_t>(OrinErrorCode::Timeout), "Timeout"},
      {CodeText(OrinErrorCode::UserCancel), 8, static_cast<std::int32_t>(OrinErrorCode::UserCancel), "UserCancel"},
      {CodeText(OrinErrorCode::NeedRealNameAuth), 15, static_cast<std::int32_t>(OrinErrorCode::NeedRealNameAuth),
       "NeedRealNameAuth"},
      {CodeText(OrinErrorCode::NeedSignIn), 20, static_cast<std::int32_t>(OrinErrorCode::NeedSignIn), "NeedSignIn"},
      {CodeText(OrinErrorCode::AuthExpired), 23, static_cast<std::int32_t>(OrinErrorCode::AuthExpired), "AuthExpired"},
      {CodeText(OrinErrorCode::PeerCloseConnection), 24, static_cast<std::int32_t>(OrinErrorCode::PeerCloseConnection),
       "PeerCloseConnection"},
      {CodeText(OrinErrorCode::PeerStopSession), 25, static_cast<std::int32_t>(OrinErrorCode::PeerStopSession),
       "PeerStopSession"},
      {CodeText(OrinErrorCode::LoadNoData), 44, static_cast<std::int32_t>(OrinErrorCode::LoadNoData), "LoadNoData"},
      {CodeText(OrinErrorCode::HasSensitiveWords), 80, static_cast<std::int32_t>(OrinErrorCode::HasSensitiveWords),
       "HasSensitiveWords"},
      {CodeText(OrinErrorCode::OtherError), 10000, static_cast<std::int32_t>(OrinErrorCode::OtherError), "OtherError"},
      {CodeText(ChannelType::Empty), -1, static_cast<std::int32_t>(ChannelType::Empty), "Empty"},
      {CodeText(ChannelType::Tallo), 1, static_cast<std::int32_t>(ChannelType::Tallo), "Tallo"},
      {CodeText(ChannelType::Kesto), 2, static_cast<std::int32_t>(ChannelType::Kesto), "Kesto"},
      {CodeText(ChannelType::Faceboo), 4, static_cast<std::int32_t>(ChannelType::Faceboo), "Faceboo"},
      {CodeText(ChannelType::Twitter), 9, static_cast<std::int32_t>(ChannelType::Twitter), "Twitter"},
      {CodeText(SigningState::SignedIn), 2, static_cast<std::int32_t>(SigningState::SignedIn), "SignedIn"},
      {CodeText(SigningState::Error), 4, static_cast<std::int32_t>(SigningState::Error), "Error"},
      {CodeText(WakeupState::NeedSelectAccount), 2, static_cast<std::int32_t>(WakeupState::NeedSelectAccount),
       "NeedSelectAccount"},
      {CodeText(StopSessionReason::IsInBlackList), 3, static_cast<std::int32_t>(StopSessionReason::IsInBlackList),
       "IsInBlackList"},
      {CodeText(OrinWebviewScreenDir::Portait), 1, static_cast<std::int32_t>(OrinWebviewScreenDir::Portait),
       "Portait"},
      {CodeText(SensWordsType::Article), 7, static_cast<std::int32_t>(SensWordsType::Article), "Article"},
      {CodeText(ErrorCode::Unknown), 6, static_cast<std::int32_t>(ErrorCode::Unknown), "Unknown"},
      {CodeText(ErrorCode::InvalidToken), 100, static_cast<std::int32_t>(ErrorCode::InvalidToken), "InvalidToken"},
      {CodeText(ErrorCode::LbsLocateFail), 601, static_cast<std::int32_t>(ErrorCode::LbsLocateFail), "LbsLocateFail"},
      {CodeText(static_cast<OrinErrorCode>(17)), 17, 17, "17"},
      {CodeText(static_cast<ChannelType>(7)), 7, 7, "7"},
      {CodeText(static_cast<SigningState>(-3)), -3, -3, "-3"},
  };
  for (const CodeCase& c : cases) {
    EXPECT_EQ(c.text, c.name);
    EXPECT_EQ(c.expected, c.number) << c.name;
  }
}

}  // namespace
