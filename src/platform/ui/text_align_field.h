#pragma once
#include <string>

#include "platform/field_io.h"
#include "platform/render/draw_list.h"

namespace eng {

// Text alignment in data: "left", "center" or "right".
template <>
struct FieldTraits<TextAlign> {
  static constexpr FieldKind kind = FieldKind::String;
};

bool ReadField(const FieldJson& v, TextAlign& out, const FieldContext&, std::string& error);

}  // namespace eng
