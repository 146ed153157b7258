/*
 * Checks a list view that shows a long set of records through a small pool of reused cells. The
 * fixture registers a cell template, loads a scene with one list, and reads back what the list
 * handed to its probe cells. A record's place is 0.5 + (record number - scroll position) * 0.25,
 * and a cell is visible while that lies between 0 and 1. Giving records, scrolling and refreshing
 * are tested apart, because scrolling alone must not hand the same records out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/ui/ui_list_cell.h"
#include "platform/ui/ui_list_view.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace eng {
namespace {

// Remembers the last record and place it was handed, and how many records it was handed.
class NameCell : public Component, public UiTypedListCell<std::string> {
 public:
  std::string name;
  int index = -1;
  float place = -1;
  // Counts calls rather than distinct records, which lets a test tell a moved cell from one that
  // was filled again.
  int recordsHanded = 0;

  void ShowRecord(int i, const std::string& record) override {
    index = i;
    name = record;
    ++recordsHanded;
  }
  void SetPlace(float p) override { place = p; }
};

}  // namespace
}  // namespace eng

// The string is the type name that the cell template's JSON uses, so the two have to match.
RS_REGISTER_COMPONENT(eng::NameCell, "NameCell") {}

namespace eng {
namespace {

struct Shown {
  std::string name;
  float place;
};

class UiListViewTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The template is registered under the same name that the list's cellTemplate gives in the
    // scene loaded next.
    data.Template("NameCell", R"({"name": "Cell", "components": [{"type": "UiRect"}, {"type": "NameCell"}]})");
    Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "List", "components": [{"type": "UiRect"},
          {"type": "UiListView", "cellTemplate": "NameCell", "content": "Canvas/List/Content", "cellSpacing": 0.25}],
         "children": [{"name": "Content", "components": [{"type": "UiRect"}]}]}]}])");
    list = At("Canvas/List").GetComponent<UiListView>();
  }
  static std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("r" + std::to_string(i));
    return names;
  }
  // Pooled cells that are not in use stay in Cells() but are inactive, so they are filtered out.
  // The pool's order says nothing about position, hence the sort by place.
  std::vector<NameCell*> VisibleCells() {
    std::vector<NameCell*> out;
    for (GameObject* cell : list->Cells())
      if (cell->activeSelf()) out.push_back(cell->GetComponent<NameCell>());
    std::sort(out.begin(), out.end(), [](NameCell* a, NameCell* b) { return a->place < b->place; });
    return out;
  }
  void ExpectShown(const std::vector<Shown>& expected) {
    auto cells = VisibleCells();
    // Guards the indexing below. A failure here leaves only this helper, and the calling test
    // carries on.
    ASSERT_EQ(cells.size(), expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i]->name, expected[i].name) << i;
      EXPECT_NEAR(cells[i]->place, expected[i].place, 1e-5) << i;
    }
  }

  UiListView* list = nullptr;
};

// At position 2.5, r1 sits at 0.5 - 1.5 * 0.25 = 0.125 and r4 at 0.875, while r0 and r5 fall
// outside. Places 0 and 1 count as visible, so a spacing of 0.25 needs at most 1 / 0.25 + 1 = 5
// cells. Positions before the first or near the last record are accepted and show fewer.
TEST_F(UiListViewTest, CellsShowTheRecordsAroundTheScrollPosition) {
  struct Case {
    float position;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {0, {{"r0", 0.5f}, {"r1", 0.75f}, {"r2", 1}}},
      {2.5f, {{"r1", 0.125f}, {"r2", 0.375f}, {"r3", 0.625f}, {"r4", 0.875f}}},
      {4, {{"r2", 0}, {"r3", 0.25f}, {"r4", 0.5f}, {"r5", 0.75f}, {"r6", 1}}},
      {9, {{"r7", 0}, {"r8", 0.25f}, {"r9", 0.5f}}},
      {-1, {{"r0", 0.75f}, {"r1", 1}}},
      {-3, {}},
  };
  list->SetRecords(Names(10));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    ASSERT_TRUE(list->SetScrollPosition(c.position));
    ExpectShown(c.shown);
    EXPECT_EQ(list->Cells().size(), 5u) << "never more cells than can be visible at once";
  }
  for (GameObject* cell : list->Cells()) EXPECT_EQ(cell->parent(), &At("Canvas/List/Content"));
}

TEST_F(UiListViewTest, ScrollingMovesCellsWithoutHandingRecordsAgain) {
  list->SetRecords(Names(10));
  list->SetScrollPosition(4);
  // Sums over hidden cells as well, so a record handed to a cell that then went out of view would
  // still be counted.
  auto handed = [&] {
    int n = 0;
    for (GameObject* cell : list->Cells()) n += cell->GetComponent<NameCell>()->recordsHanded;
    return n;
  };
  int before = handed();
  // At 4.1, r2 moves to -0.025 and is hidden, and r7 is still beyond 1. That leaves r3 to r6,
  // which is why the refresh below adds four and not five.
  list->SetScrollPosition(4.1f);
  EXPECT_EQ(handed(), before) << "the same records stay in the same cells";
  EXPECT_NEAR(VisibleCells().front()->place, 0.225f, 1e-5);
  list->Refresh();
  EXPECT_EQ(handed(), before + 4) << "a refresh hands every visible cell its record again";
}

// Record numbers wrap modulo the count in both directions. At position 0 the slots -2 to 2 show
// r1, r2, r0, r1, r2, and position 3 is one full turn later, so it looks the same. At -1.5 the
// slots -3 to 0 give r0, r1, r2, r0.
TEST_F(UiListViewTest, LoopingRepeatsTheRecordsBothWays) {
  list->loop = true;
  list->SetRecords(Names(3));
  list->SetScrollPosition(0);
  ExpectShown({{"r1", 0}, {"r2", 0.25f}, {"r0", 0.5f}, {"r1", 0.75f}, {"r2", 1}});
  EXPECT_EQ(VisibleCells()[2]->index, 0);
  list->SetScrollPosition(3);
  ExpectShown({{"r1", 0}, {"r2", 0.25f}, {"r0", 0.5f}, {"r1", 0.75f}, {"r2", 1}});
  list->SetScrollPosition(-1.5f);
  ExpectShown({{"r0", 0.125f}, {"r1", 0.375f}, {"r2", 0.625f}, {"r0", 0.875f}});
}

TEST_F(UiListViewTest, ReplacedRecordsHideTheCellsLeftOver) {
  list->SetRecords(Names(10));
  list->SetScrollPosition(1);
  ExpectShown({{"r0", 0.25f}, {"r1", 0.5f}, {"r2", 0.75f}, {"r3", 1}});
  // The scroll position of 1 survives the new records, so new0 lands at 0.25 and new1 at 0.5.
  list->SetRecords(std::vector<std::string>{"new0", "new1"});
  ExpectShown({{"new0", 0.25f}, {"new1", 0.5f}});
  EXPECT_EQ(list->Cells().size(), 5u) << "hidden cells stay pooled";
  list->SetRecords(std::vector<std::string>{});
  ExpectShown({});

  test::ErrorCapture errors;
  EXPECT_FALSE(list->SetScrollPosition(std::nanf("")));
  EXPECT_FALSE(list->SetScrollPosition(1e9f));
  // The vector's element type is not checked at compile time against the cell's std::string.
  // Record 0 would sit at 0.25, in view, so it is offered to a cell and the mismatch is logged
  // once.
  list->SetRecords(std::vector<int>{7});
  EXPECT_FLOAT_EQ(list->scrollPosition(), 1) << "a refused position changes nothing";
  EXPECT_EQ(errors.lines.size(), 3u) << "two refused positions and one record of the wrong type";
}

}  // namespace
}  // namespace eng
