#include <gtest/gtest.h>

#include "service_client/orin_client.h"
#include "service_client/orin_records.h"

namespace {

TEST(OrinRecords, ResultTextForm) {
  Orin::OrinResult result;
  EXPECT_TRUE(result.IsSuccess());
  EXPECT_EQ(result.ToString(), "Success, 0, 0, ");
  result.ErrorCode = Orin::OrinErrorCode::NeedSignIn;
  result.ExtCode = 3;
  result.ExtCode2 = -1;
  result.Reason = "expired";
  EXPECT_FALSE(result.IsSuccess());
  EXPECT_EQ(result.ToString(), "NeedSignIn, 3, -1, expired");
  result.ErrorCode = static_cast<Orin::OrinErrorCode>(77);
  EXPECT_EQ(result.ToString(), "77, 3, -1, expired");
}

TEST(OrinClient, IsMadeOnceAndItsUpdateDoesNothing) {
  Orin::OrinClient& client = Orin::OrinClient::Instance();
  EXPECT_EQ(&client, &Orin::OrinClient::Instance());
  EXPECT_EQ(&client.GetProfileService(), &Orin::ProfileService::Instance());
  client.Update();
}

}  // namespace
