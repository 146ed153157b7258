#pragma once
#include <gtest/gtest.h>

#include <stdexcept>

namespace test {

// A fixture accessor's object: a missing one fails the test with `what` and ends it by a throw
// instead of handing back null.
template <class T>
T& Required(T* object, const char* what) {
  [&] { ASSERT_NE(object, nullptr) << what; }();
  if (!object) throw std::logic_error(what);
  return *object;
}

}  // namespace test
