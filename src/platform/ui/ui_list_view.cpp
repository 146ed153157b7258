/*
 * Shows a window of a long record list with a small pool of reused cells. The setters refuse calls
 * made from inside a layout, then run Layout, which grows the pool, works out which records fall
 * on places 0 to 1, hands them to cells and hides the rest. The scroll position is measured in
 * records: the record at that index sits at cellOffset.
 */
#include "platform/ui/ui_list_view.h"

#include <cmath>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/ui_list_cell.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::UiListView, "UiListView") { eng::DescribeListViewFields(t); }

namespace eng {
namespace {

constexpr float kDefaultSpacing = 0.2f;
constexpr float kDefaultOffset = 0.5f;
constexpr float kMinSpacing = 0.01f;
constexpr float kMaxPosition = 1e6f;
// Places are sums of floats: a cell a rounding error past 1 still shows.
constexpr float kPlaceTolerance = 1e-5f;

// Keeps negative values in range where % alone would not: Wrap(-1, 5) is 4. The size must be above
// zero.
int Wrap(int value, int size) { return ((value % size) + size) % size; }

}  // namespace

void UiListView::OnCreate() {
  if (cellSpacing < kMinSpacing || cellSpacing > 1) {
    LogError("list view " + object().name() + ": cell spacing " + std::to_string(cellSpacing) +
             " is outside 0.01..1; using 0.2");
    cellSpacing = kDefaultSpacing;
  }
  if (cellOffset < 0 || cellOffset > 1) {
    LogError("list view " + object().name() + ": cell offset " + std::to_string(cellOffset) +
             " is outside 0..1; using 0.5");
    cellOffset = kDefaultOffset;
  }
}

// A cell hook that replaced the records or grew the pool would pull them from under the loop in
// PlaceCells, so the setters ask here first.
bool UiListView::RefuseWhileLayingOut(const char* what) const {
  if (!layingOut_) return false;
  LogError("list view " + object().name() + ": refused " + what + " from a cell while the cells are laid out");
  return true;
}

bool UiListView::SetRecords(std::vector<std::any> records) {
  if (RefuseWhileLayingOut("new records")) return false;
  records_ = std::move(records);
  // Records may differ while their indices stay the same, so shown cells are handed theirs again.
  Layout(true);
  return true;
}

bool UiListView::Refresh() {
  if (RefuseWhileLayingOut("a refresh")) return false;
  Layout(true);
  return true;
}

bool UiListView::SetScrollPosition(float position) {
  if (RefuseWhileLayingOut("a scroll")) return false;
  // The bound also keeps the later conversion to int in range, which infinity, NaN or a huge float
  // would break.
  if (!std::isfinite(position) || std::abs(position) > kMaxPosition) {
    LogError("list view " + object().name() + ": refused scroll position " + std::to_string(position));
    return false;
  }
  position_ = position;
  // Scrolling gives a record only to cells that change record or reappear; the other shown cells
  // just get a new place.
  Layout(false);
  return true;
}

std::vector<GameObject*> UiListView::Cells() const {
  std::vector<GameObject*> out;
  for (const Cell& cell : pool_)
    if (GameObject* o = cell.object.get()) out.push_back(o);
  return out;
}

// Both ends count: a spacing of 0.2 fits six cells, at 0, 0.2, 0.4, 0.6, 0.8 and 1.
int UiListView::MostVisible() const { return static_cast<int>(std::floor((1 + kPlaceTolerance) / cellSpacing)) + 1; }

bool UiListView::GrowPool(size_t size) {
  // Destroyed cells are dropped first, so the size test below counts living ones and replaces the
  // losses.
  std::erase_if(pool_, [](const Cell& cell) { return !cell.object; });
  GameObject* parent = content ? content.get() : &object();
  while (pool_.size() < size) {
    // A template that failed is not tried again on each scroll; changing its name allows a new
    // attempt.
    if (failedTemplate_ == cellTemplate.name) return false;
    GameObject* cell = world().Instantiate(cellTemplate.name, parent);
    if (!cell) {
      failedTemplate_ = cellTemplate.name;
      return false;
    }
    if (cell->GetComponents<UiListCell>().empty())
      LogError("list view " + object().name() + ": cell template " + cellTemplate.name + " has no list cell component");
    // Starts hidden, so its first showing counts as a reappearance and delivers a record.
    cell->SetActive(false);
    pool_.push_back({cell, -1});
  }
  return true;
}

bool UiListView::SettingsValid() const {
  return cellSpacing >= kMinSpacing && cellSpacing <= 1 && cellOffset >= 0 && cellOffset <= 1;
}

void UiListView::Layout(bool refreshRecords) {
  if (!SettingsValid()) return;  // data is checked when created; code must keep the ranges
  // Cell hooks run inside: creation, activation, records and places.
  layingOut_ = true;
  PlaceCells(refreshRecords);
  layingOut_ = false;
}

void UiListView::PlaceCells(bool refreshRecords) {
  int count = RecordCount();
  int slots = MostVisible();
  // A loop may show one record in several cells, so it needs a cell for each slot even with few
  // records.
  size_t wanted = count == 0 ? 0 : static_cast<size_t>(loop ? slots : std::min(slots, count));
  if (!GrowPool(wanted)) return;

  // At position 3, offset 0.5 and spacing 0.2, first is 0.5, so the first record is 1 at place 0.1
  // and record 3 lands on slot 2 at 0.5.
  float first = position_ - cellOffset / cellSpacing;
  int firstRecord = static_cast<int>(std::ceil(first));
  float firstPlace = (static_cast<float>(firstRecord) - first) * cellSpacing;
  std::vector<bool> shown(pool_.size(), false);
  for (int slot = 0; slot < slots && count > 0; ++slot) {
    float place = firstPlace + static_cast<float>(slot) * cellSpacing;
    if (place > 1 + kPlaceTolerance) break;
    int unwrapped = firstRecord + slot;
    // The cell is chosen from the unwrapped index: with three records in a loop, 1 and 4 both show
    // record 1 and would otherwise share a cell.
    int record = loop ? Wrap(unwrapped, count) : unwrapped;
    if (record < 0 || record >= count) continue;
    // Consecutive slots map to distinct cells, and a record keeps its cell while it scrolls.
    size_t at = static_cast<size_t>(Wrap(unwrapped, static_cast<int>(pool_.size())));
    Cell& cell = pool_[at];
    GameObject* o = cell.object.get();
    if (!o) continue;
    shown[at] = true;
    // Read before activating, or a reappearing cell could not be told from one already shown.
    bool wasHidden = !o->activeSelf();
    o->SetActive(true);
    bool newRecord = refreshRecords || wasHidden || cell.record != record;
    cell.record = record;
    for (UiListCell* c : o->GetComponents<UiListCell>()) {
      if (newRecord) c->SetRecord(record, records_[static_cast<size_t>(record)]);
      c->SetPlace(place);
    }
  }
  // Unused cells are hidden, not destroyed, so later scrolling can reuse them. With no records
  // this hides the whole pool.
  for (size_t i = 0; i < pool_.size(); ++i) {
    if (shown[i]) continue;
    if (GameObject* o = pool_[i].object.get()) o->SetActive(false);
  }
}

}  // namespace eng
