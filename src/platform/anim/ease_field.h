#pragma once
#include <string>

#include "platform/anim/ease.h"
#include "platform/field_io.h"

namespace eng {

// Scene data names an ease by its name ("linear", "quadOut", "cubicInOut").
template <>
struct FieldTraits<Ease> {
  static constexpr FieldKind kind = FieldKind::String;
};

bool ReadField(const FieldJson& v, Ease& out, const FieldContext&, std::string& error);

}  // namespace eng
