#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "native/tavi/tavi_adapter.h"
#include "sdk_bridge/tavi_text.h"

// How values cross the adapter's C boundary, and one callable per entry that binds itself at
// its first call.
namespace Tavi::adapter {

// The entry's address, bound at its first successful call and kept; throws the library's
// not-found errors, leaving the slot empty so the next call tries again.
void* Bind(tavi_abi::EntryId id, const char* name);

// Throws std::invalid_argument naming the entry when `length` is negative or exceeds the
// array (none counts as empty); the entry is then not called.
void CheckByteLength(const char* entry, const Bytes& bytes, std::int32_t length);

// Arguments: the program's value and its form at the boundary.
template <class C>
struct Argument;
template <>
struct Argument<tavi_text> {
  using Type = const Text&;
  // Null for none; a text holding U+0000 reaches the adapter cut there.
  static const char* ToC(const Text& text) { return text ? text->c_str() : nullptr; }
};
template <>
struct Argument<tavi_int> {
  using Type = std::int32_t;
  static tavi_int ToC(std::int32_t value) { return value; }
};
template <>
struct Argument<tavi_long> {
  using Type = std::int64_t;
  static tavi_long ToC(std::int64_t value) { return value; }
};
template <>
struct Argument<tavi_bool> {
  using Type = bool;
  static tavi_bool ToC(bool value) { return value ? TAVI_TRUE : TAVI_FALSE; }
};
template <>
struct Argument<tavi_bytes> {
  using Type = const Bytes&;
  // Passed in place, without a copy.
  static tavi_bytes ToC(const Bytes& bytes) { return bytes ? bytes->data() : nullptr; }
};
template <>
struct Argument<TaviBridge> {
  using Type = TaviBridge;
  static TaviBridge ToC(TaviBridge bridge) { return bridge; }
};

// Results: the boundary's value and the program's.
template <class C>
struct Result;
template <>
struct Result<void> {
  using Type = void;
};
template <>
struct Result<tavi_int> {
  using Type = std::int32_t;
  static std::int32_t FromC(tavi_int value) { return value; }
};
template <>
struct Result<tavi_long> {
  using Type = std::int64_t;
  static std::int64_t FromC(tavi_long value) { return value; }
};
template <>
struct Result<tavi_bool> {
  using Type = bool;
  static bool FromC(tavi_bool value) { return value != 0; }
};
template <>
struct Result<char*> {
  using Type = Text;
  // Copied, then released with free; NULL gives none.
  static Text FromC(char* buffer) {
    if (!buffer) return std::nullopt;
    std::string copy(buffer);
    std::free(buffer);
    return copy;
  }
};

template <class Signature>
class EntryCall;

template <class R, class... P>
class EntryCall<R(P...)> {
 public:
  constexpr EntryCall(const char* name, tavi_abi::EntryId id) : name_(name), id_(id) {}

  const char* name() const { return name_; }

  typename Result<R>::Type operator()(typename Argument<P>::Type... args) const {
    const auto entry = reinterpret_cast<R (*)(P...)>(Bind(id_, name_));
    CheckByteArrays(std::index_sequence_for<P...>{}, std::forward_as_tuple(args...));
    if constexpr (std::is_void_v<R>) {
      entry(Argument<P>::ToC(args)...);
    } else {
      return Result<R>::FromC(entry(Argument<P>::ToC(args)...));
    }
  }

 private:
  using Kinds = std::tuple<P...>;

  // Every byte array is followed by its length.
  template <std::size_t... I, class Args>
  void CheckByteArrays(std::index_sequence<I...>, const Args& values) const {
    (CheckOne<I>(values), ...);
  }
  template <std::size_t I, class Args>
  void CheckOne(const Args& values) const {
    if constexpr (std::is_same_v<std::tuple_element_t<I, Kinds>, tavi_bytes>) {
      static_assert(I + 1 < sizeof...(P) && std::is_same_v<std::tuple_element_t<I + 1, Kinds>, tavi_int>,
                    "a byte array is always followed by its length");
      CheckByteLength(name_, std::get<I>(values), std::get<I + 1>(values));
    }
  }

  const char* name_;
  tavi_abi::EntryId id_;
};

}  // namespace Tavi::adapter
