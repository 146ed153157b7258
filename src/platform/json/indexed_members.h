#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

template <class K>
concept KeyLike = std::is_convertible_v<const K&, std::string_view>;

// The members of a JSON object in document order, with a hash index beside them once the object
// grows past a few members, so a lookup or an insert costs the same at 80 000 members as at 8.
// It offers what the JSON library asks of an object type; equality compares the members in order.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedMembers : public std::vector<std::pair<const Key, T>, Allocator> {
  using Container = std::vector<std::pair<const Key, T>, Allocator>;

 public:
  using key_type = Key;
  using mapped_type = T;
  using key_compare = std::equal_to<>;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using value_type = typename Container::value_type;

  IndexedMembers() = default;
  explicit IndexedMembers(const Allocator& allocator) : Container(allocator) {}
  template <class It>
  IndexedMembers(It first, It last, const Allocator& allocator = Allocator()) : Container(allocator) {
    insert(first, last);
  }
  IndexedMembers(std::initializer_list<value_type> init, const Allocator& allocator = Allocator())
      : Container(allocator) {
    insert(init.begin(), init.end());
  }

  template <KeyLike K>
  iterator find(const K& key) {
    const std::size_t at = Position(key);
    return at == kNone ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(at);
  }
  template <KeyLike K>
  const_iterator find(const K& key) const {
    const std::size_t at = Position(key);
    return at == kNone ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(at);
  }
  template <KeyLike K>
  size_type count(const K& key) const {
    return Position(key) == kNone ? 0 : 1;
  }

  // Keeps the member already there: a later duplicate changes nothing.
  template <class K, class V>
  std::pair<iterator, bool> emplace(K&& key, V&& value) {
    if (const auto found = find(std::as_const(key)); found != this->end()) return {found, false};
    Container::emplace_back(std::forward<K>(key), std::forward<V>(value));
    Indexed(this->size() - 1);
    return {std::prev(this->end()), true};
  }

  template <KeyLike K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  template <KeyLike K>
  const T& operator[](const K& key) const {
    return at(key);
  }
  template <KeyLike K>
  T& at(const K& key) {
    const auto found = find(key);
    if (found == this->end()) throw std::out_of_range("key not found");
    return found->second;
  }
  template <KeyLike K>
  const T& at(const K& key) const {
    const auto found = find(key);
    if (found == this->end()) throw std::out_of_range("key not found");
    return found->second;
  }

  std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
  std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
  template <class It, class = std::enable_if_t<std::is_convertible_v<
                          typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
  void insert(It first, It last) {
    for (; first != last; ++first) insert(*first);
  }

  template <KeyLike K>
  size_type erase(const K& key) {
    const auto found = find(key);
    if (found == this->end()) return 0;
    erase(found);
    return 1;
  }
  iterator erase(iterator position) { return erase(position, std::next(position)); }
  iterator erase(iterator first, iterator last) {
    if (first == last) return first;
    const auto removed = std::distance(first, last);
    const auto offset = std::distance(this->begin(), first);
    // Keys are const, so the members after the gap are rebuilt in place instead of assigned.
    for (auto it = first; std::next(it, removed) != this->end(); ++it) {
      it->~value_type();
      new (&*it) value_type(std::move(*std::next(it, removed)));
    }
    Container::resize(this->size() - static_cast<size_type>(removed));
    Reindex();
    return this->begin() + offset;
  }

  void clear() noexcept {
    Container::clear();
    slots_.clear();
  }

 private:
  // Small objects are searched in order; the index pays off only past this size.
  static constexpr std::size_t kIndexFrom = 8;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
  std::string_view KeyAt(std::size_t position) const { return Container::operator[](position).first; }

  std::size_t Position(std::string_view key) const {
    if (slots_.empty()) {
      for (std::size_t i = 0; i < this->size(); ++i)
        if (KeyAt(i) == key) return i;
      return kNone;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t entry = slots_[slot];
      if (entry == 0) return kNone;
      if (KeyAt(entry - 1) == key) return entry - 1;
    }
  }

  void Place(std::size_t position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(KeyAt(position)) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(position + 1);
  }

  // The index stays at most half full.
  void Indexed(std::size_t position) {
    if (this->size() < kIndexFrom) return;
    if (this->size() * 2 > slots_.size()) return Reindex();
    Place(position);
  }

  void Reindex() {
    slots_.clear();
    if (this->size() < kIndexFrom) return;
    slots_.assign(std::bit_ceil(this->size() * 2), 0);
    for (std::size_t i = 0; i < this->size(); ++i) Place(i);
  }

  // Position + 1 of a member in each used slot, 0 in a free one; a power of two in size.
  std::vector<std::uint32_t> slots_;
};

}  // namespace eng
