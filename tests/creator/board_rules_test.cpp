// The board's pure rules by table: the play button's checks, the grid and circle snaps, the
// projection onto a circle and the note keyboard's octave keys.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/note_names.h"
#include "creator/board_checks.h"
#include "creator/creator_snap.h"
#include "creator/note_keyboard.h"

namespace game {
namespace {

using Checks = std::vector<BoardCheck>;

// A board that passes every check unless the nodes given collide with each other or with the
// answer. The tests then change single facts on it.
BoardFacts Board(std::vector<eng::Vec3> nodes, eng::Vec3 answer = {5, 5, 0}) {
  BoardFacts facts;
  facts.answerPoint = answer;
  facts.hasSoundNode = true;
  facts.nodes = std::move(nodes);
  return facts;
}

TEST(BoardChecks, EachFailingCheckIsListedInTheOrderItsCaptionShows) {
  struct Case {
    const char* what;
    BoardFacts board;
    Checks failed;
  };
  BoardFacts noSound = Board({{1, 1, -1}});
  noSound.hasSoundNode = false;
  // Both reflectors are unlimited and there is no muffler, the one setup in this group that fails.
  // The boards copied from it each change what breaks the loop.
  BoardFacts twoEndless = Board({{1, 1, -1}, {2, 2, -1}});
  twoEndless.reflectorObjects = 2;
  twoEndless.unlimitedReflectors = 2;
  BoardFacts withMuffler = twoEndless;
  withMuffler.hasMuffler = true;
  BoardFacts oneLayered = twoEndless;
  oneLayered.reflectorObjects = 3;  // a layered reflector's layer carries the tag too
  oneLayered.unlimitedReflectors = 1;
  BoardFacts single = Board({{1, 1, -1}});
  single.reflectorObjects = 1;
  single.unlimitedReflectors = 1;
  // The nodes are A (1,1), B (5,5) and C (1,1), with the answer on B. Going through ordered pairs
  // gives SharedPosition for A with C, OnTheAnswerPoint three times for B, once per inner step,
  // and SharedPosition again for C with A. That explains the mixed order expected in the last row.
  BoardFacts everything = Board({{1, 1, -1}, {5, 5, -1}, {1, 1, -1}});
  everything.hasSoundNode = false;
  everything.reflectorObjects = 2;
  everything.unlimitedReflectors = 2;
  // Vector equality compares length and order as well, so a repeated or misplaced entry fails the
  // case.
  const Case cases[] = {
      {"a sound node apart from the answer", Board({{1, 1, -1}}), {}},
      {"no sound node", noSound, {BoardCheck::NoSoundNode}},
      {"two unlimited reflectors", twoEndless, {BoardCheck::EndlessReflection}},
      {"a muffler stops the loop", withMuffler, {}},
      {"a reflector with use layers stops the loop", oneLayered, {}},
      {"one unlimited reflector never loops", single, {}},
      {"two nodes at one place: once per ordered pair", Board({{1, 1, -1}, {1, 1, -1}}),
       {BoardCheck::SharedPosition, BoardCheck::SharedPosition}},
      {"apart only in depth is one place in the text", Board({{1, 1, -1}, {1, 1, 0}}),
       {BoardCheck::SharedPosition, BoardCheck::SharedPosition}},
      {"a node on the answer: once for every j", Board({{5, 5, -1}, {2, 2, -1}}, {5, 5, 0}),
       {BoardCheck::OnTheAnswerPoint, BoardCheck::OnTheAnswerPoint}},
      {"every check at once, in check order", everything,
       {BoardCheck::NoSoundNode, BoardCheck::EndlessReflection, BoardCheck::SharedPosition,
        BoardCheck::OnTheAnswerPoint, BoardCheck::OnTheAnswerPoint, BoardCheck::OnTheAnswerPoint,
        BoardCheck::SharedPosition}},
  };
  for (const Case& c : cases) EXPECT_EQ(FailedChecks(c.board), c.failed) << c.what;
}

// Also the one place here where NoAnswerPoint is covered, since no board in the table above leads
// to it.
TEST(BoardChecks, CaptionsAreTheDesignTexts) {
  EXPECT_EQ(CaptionOf(BoardCheck::NoAnswerPoint), "您还没有放置波纹点呢");
  EXPECT_EQ(CaptionOf(BoardCheck::NoSoundNode), "您还没有放置音点呢");
  EXPECT_EQ(CaptionOf(BoardCheck::EndlessReflection),
            "您的设计会造成不可预算的无限循环，建议添加消音器或改为有限次数的反射器");
  EXPECT_EQ(CaptionOf(BoardCheck::SharedPosition), "有音点位置重复了，请您再次检查");
  EXPECT_EQ(CaptionOf(BoardCheck::OnTheAnswerPoint), "有音点位置与正确答案位置重复了，请您再次检查");
}

// 21 columns from -10 to 10 times 15 rows from -7 to 7 make 315. A point's index is (x + 10) * 15
// + (y + 7), so index 15 is the first point of the second column. The tie rule of the snap depends
// on this order.
TEST(GridSnap, TheGridIs315PointsXOuterYInnerBothRising) {
  const auto points = GridPoints();
  ASSERT_EQ(points.size(), 315u);
  EXPECT_EQ(points.front(), (eng::Vec2{-10, -7}));
  EXPECT_EQ(points[1], (eng::Vec2{-10, -6}));
  EXPECT_EQ(points[15], (eng::Vec2{-9, -7}));
  EXPECT_EQ(points.back(), (eng::Vec2{10, 7}));
}

TEST(GridSnap, AReleaseGoesToTheNearestPointWithinReachEarlierPointsWinningTies) {
  const auto points = GridPoints();
  struct Case {
    eng::Vec3 at;
    std::optional<eng::Vec2> lands;
  };
  // A later point must be strictly nearer to replace an earlier one: 2.5 is 0.5 from both 2 and 3,
  // and 2 comes first. In the last row 8.6 lies 1.6 above the top row at 7, which is out of reach.
  const Case cases[] = {
      {{2.4f, -3.6f, -1}, eng::Vec2{2, -4}},
      {{2.5f, 0, 0}, eng::Vec2{2, 0}},         // halfway: the lower x
      {{0, 0.5f, 0}, eng::Vec2{0, 0}},         // halfway: the lower y
      {{0.5f, 0.5f, 0}, eng::Vec2{0, 0}},      // four at once: lower x, then lower y
      {{11.4f, 0, 0}, eng::Vec2{10, 0}},       // 1.4 beyond the edge still reaches
      {{11.6f, 0, 0}, std::nullopt},           // beyond 1.5: stays
      {{-3, 8.6f, 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestGridPoint(points, c.at), c.lands) << c.at.x << "," << c.at.y;
}

TEST(CircleSnap, TheRingNearestInRadiusWinsLaterMembersOnTiesAndAnExactRingIsKept) {
  const float radii[] = {3, 5};
  struct Case {
    float distance;
    std::optional<std::size_t> ring;
  };
  // What counts is the gap between the distance and a ring's radius, with 1 still in reach: 3.9 is
  // 0.9 from the first ring and 1.1 from the second, so it takes the first. 4 is 1 from both and
  // goes to the later ring, while 1.9 is 1.1 from the nearest and finds none.
  const Case cases[] = {
      {3.9f, 0}, {4, 1}, {6.5f, std::nullopt}, {1.9f, std::nullopt}, {2, 0}, {6, 1}, {5, 1}, {3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestRing(radii, c.distance), c.ring) << c.distance;
  // A member found with difference exactly 0 is not lost to a later one that is farther.
  const float onTheFirst[] = {3, 3.5f};
  EXPECT_EQ(NearestRing(onTheFirst, 3), std::optional<std::size_t>(0));
}

TEST(CircleSnap, TheProjectionMeetsTheCircleOnThePointsSideAtDepthZero) {
  struct Case {
    eng::Vec3 centre, point;
    float radius;
    eng::Vec3 lands;
  };
  // In the last case the point lies (3, 4) from the centre, a distance of 5. Stretched to radius
  // 10 this becomes (6, 8), and with the centre added (7, 9).
  const Case cases[] = {
      {{0, 0, -1}, {3.9f, 0, -1}, 3, {3, 0, 0}},
      {{0, 0, 0}, {-4, 0, 0}, 3, {-3, 0, 0}},
      {{1, 1, 0}, {4, 5, 0}, 10, {7, 9, 0}},
  };
  for (const Case& c : cases) {
    const eng::Vec3 got = ProjectOntoCircle(c.centre, c.point, c.radius);
    EXPECT_NEAR(got.x, c.lands.x, 1e-4f);
    EXPECT_NEAR(got.y, c.lands.y, 1e-4f);
    // Compared exactly because the depth is fixed at 0, whatever depth the centre and the point
    // have; x and y are computed and need a tolerance.
    EXPECT_EQ(got.z, 0);
  }
  // Straight above the centre: taken 0.1 to the right first, so it lands just right of it.
  const eng::Vec3 above = ProjectOntoCircle({0, 0, 0}, {0, 4, 0}, 3);
  // From (0.1, 4) the direction scaled to radius 3 gives an x of about 0.075, hence the bounds 0
  // and 0.1.
  EXPECT_GT(above.x, 0);
  EXPECT_LT(above.x, 0.1f);
  EXPECT_NEAR(above.Length(), 3, 1e-4f);
}

TEST(NoteKeyboard, OctaveKeysFollowTheOctaveStep) {
  struct Case {
    const char* key;
    int step;
    std::optional<std::string> note;
  };
  // The octave digit is the step plus 2, so C at step 1 is C3. Cb is the C one octave above, C4 at
  // the same step, and an s in the key becomes a # behind the digit. Steps outside 0 to 2 give no
  // note.
  const Case cases[] = {
      {"C", 1, "C3"},  {"Cb", 1, "C4"}, {"As", 1, "A3#"}, {"C", 0, "C2"},        {"Cb", 2, "C5"},
      {"B", 0, "B2"},  {"Fs", 2, "F4#"}, {"A", 0, "A2"},  {"C", 3, std::nullopt}, {"C", -1, std::nullopt},
  };
  for (const Case& c : cases) {
    // OctaveKeyNote takes the key's index, not its name. A name missing from the list would turn
    // into the list's size, so the cases must use existing keys.
    const auto key = std::find(kOctaveKeys.begin(), kOctaveKeys.end(), c.key) - kOctaveKeys.begin();
    EXPECT_EQ(OctaveKeyNote(static_cast<std::size_t>(key), c.step), c.note) << c.key << " at " << c.step;
  }
}

// The set drops repeated names, so its size shows how many different keys the notes produce. Three
// octaves of 12 plus the closing C5 make 37.
TEST(NoteKeyboard, TheAbsoluteKeysNameEveryNoteOfTheBankOnce) {
  std::set<std::string> keys;
  for (std::string_view note : NoteNames()) keys.insert(KeyNameOfNote(note));
  EXPECT_EQ(keys.size(), 37u);
  EXPECT_TRUE(keys.count("A2s") && keys.count("C5") && keys.count("G4s") && keys.count("C2"));
  // E and B have no sharp in the bank, so these names must not appear.
  EXPECT_FALSE(keys.count("E2s") || keys.count("B3s"));
}

}  // namespace
}  // namespace game
