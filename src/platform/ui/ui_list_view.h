#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/field_io.h"
#include "platform/handle.h"

namespace eng {

// A list of records shown through a few pooled cells. The scroll position is measured in
// records: record i sits at place (i − position) × cellSpacing + cellOffset, and a cell is
// shown while its place lies in 0..1. Only as many cells exist as can be visible at once
// (fewer when there are fewer records); the rest of the records have no object. With loop
// the records repeat endlessly both ways.
class UiListView : public Component {
 public:
  TemplateRef cellTemplate;  // instantiated under content
  ObjectRef content;         // empty: this object
  float cellSpacing = 0.2f;  // places between neighbouring records, in 0.01..1
  float cellOffset = 0.5f;   // place of the record at the scroll position, in 0..1
  bool loop = false;

  void OnCreate() override;

  // Each of these is refused (logged) while a cell's callback runs inside a layout.
  template <class Record>
  bool SetRecords(const std::vector<Record>& records) {
    return SetRecords(std::vector<std::any>(records.begin(), records.end()));
  }
  bool SetRecords(std::vector<std::any> records);
  // Also refused when not finite or beyond ±1e6.
  bool SetScrollPosition(float position);
  // Hands every visible cell its record again.
  bool Refresh();

  int RecordCount() const { return static_cast<int>(records_.size()); }
  float scrollPosition() const { return position_; }

  // The pooled cell objects, shown or hidden, in pool order.
  std::vector<GameObject*> Cells() const;

 private:
  struct Cell {
    ObjectRef object;
    int record = -1;
  };
  bool RefuseWhileLayingOut(const char* what) const;
  bool SettingsValid() const;
  void Layout(bool refreshRecords);
  void PlaceCells(bool refreshRecords);
  bool GrowPool(size_t size);
  int MostVisible() const;

  std::vector<std::any> records_;
  std::vector<Cell> pool_;
  float position_ = 0;
  bool layingOut_ = false;
  std::optional<std::string> failedTemplate_;  // a template that could not be built is not retried
};

// The list view's fields, for a game type that derives from it.
template <class T>
void DescribeListViewFields(TypeBuilder<T>& t) {
  t.Field("cellTemplate", static_cast<TemplateRef T::*>(&UiListView::cellTemplate));
  t.Field("content", static_cast<ObjectRef T::*>(&UiListView::content));
  t.Field("cellSpacing", static_cast<float T::*>(&UiListView::cellSpacing));
  t.Field("cellOffset", static_cast<float T::*>(&UiListView::cellOffset));
  t.Field("loop", static_cast<bool T::*>(&UiListView::loop));
}

}  // namespace eng
