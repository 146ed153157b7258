#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

std::string Key(int i) { return "m" + std::to_string(i * 7919 % 1000); }

// Past a few members the object finds names through its index; order, lookups and removals
// must behave as in a plain list of members.
TEST(IndexedMembers, KeepOrderFindEveryMemberAndSurviveRemovals) {
  for (const int size : {3, 8, 9, 1000}) {
    Json object = Json::object();
    for (int i = 0; i < size; ++i) object[Key(i)] = i;
    object[Key(0)] = -1;  // an existing name keeps its place
    ASSERT_EQ(object.size(), static_cast<std::size_t>(size));
    int i = 0;
    for (auto it = object.begin(); it != object.end(); ++it, ++i) ASSERT_EQ(it.key(), Key(i)) << size;
    EXPECT_EQ(object[Key(0)], -1);
    for (int k = 1; k < size; ++k) ASSERT_EQ(object.at(Key(k)), k) << size;
    EXPECT_FALSE(object.contains("absent"));

    object.erase(Key(size / 2));
    object.erase(object.begin());
    EXPECT_EQ(object.size(), static_cast<std::size_t>(size - 2));
    EXPECT_FALSE(object.contains(Key(size / 2)));
    EXPECT_FALSE(object.contains(Key(0)));
    for (int k = 1; k < size; ++k)
      if (k != size / 2) {
        ASSERT_EQ(object.at(Key(k)), k) << size;
      }
    object[Key(0)] = 0;
    EXPECT_EQ((--object.end()).key(), Key(0)) << "a name added again goes last";
  }
}

TEST(IndexedMembers, CopiesFindMembersAndEqualityFollowsOrder) {
  Json a = Json::object();
  for (int i = 0; i < 50; ++i) a[Key(i)] = i;
  Json copy = a;
  EXPECT_EQ(copy, a);
  EXPECT_EQ(copy.at(Key(49)), 49);
  Json reversed = Json::object();
  for (int i = 49; i >= 0; --i) reversed[Key(i)] = i;
  EXPECT_NE(reversed, a) << "the same members in another order differ";
  copy.clear();
  EXPECT_TRUE(copy.empty());
  copy["x"] = 1;
  EXPECT_EQ(copy.at("x"), 1);
}

}  // namespace
}  // namespace eng
