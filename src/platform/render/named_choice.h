#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/field_io.h"

namespace eng {

// A fixed table of names for an enum that data picks by name.
template <class E, size_t N>
using NameTable = std::array<std::pair<std::string_view, E>, N>;

template <class E, size_t N>
std::optional<E> FindNamed(const NameTable<E, N>& table, std::string_view name) {
  for (const auto& [text, value] : table)
    if (text == name) return value;
  return std::nullopt;
}

// Reads a name from the table; any other value is an error that lists the known names.
template <class E, size_t N>
bool ReadNamed(const FieldJson& v, const NameTable<E, N>& table, std::string_view what, E& out, std::string& error) {
  std::optional<E> found;
  if (v.is_string()) found = FindNamed(table, v.get<std::string>());
  if (found) {
    out = *found;
    return true;
  }
  error = "expected a " + std::string(what) + " name:";
  for (const auto& entry : table) error += " \"" + std::string(entry.first) + "\"";
  if (v.is_string()) error += ", not \"" + v.get<std::string>() + "\"";
  return false;
}

}  // namespace eng
