#pragma once
#include <any>
#include <string>
#include <typeinfo>

#include "platform/log.h"

namespace eng {

// Implemented by a component on the root of a list view's cell template.
class UiListCell {
 public:
  virtual ~UiListCell() = default;
  // The record this cell now shows and its index in the list.
  virtual void SetRecord(int index, const std::any& record) = 0;
  // Where the cell sits in the view: 0 at one end, 1 at the other.
  virtual void SetPlace(float place) = 0;
};

// A cell that shows records of one type; a record of another type is logged and ignored.
template <class Record>
class UiTypedListCell : public UiListCell {
 public:
  virtual void ShowRecord(int index, const Record& record) = 0;

  void SetRecord(int index, const std::any& record) final {
    if (const auto* typed = std::any_cast<Record>(&record)) return ShowRecord(index, *typed);
    LogError(std::string("list cell: record ") + std::to_string(index) + " is not of the type the cell shows");
  }
};

}  // namespace eng
