#pragma once
#include <string>

#include "platform/field_io.h"

namespace eng {

// Round world shapes. Data names them "disk", "ring", "glow" and "softdisk"; any other name is
// refused when the scene is read.
enum class ShapeKind { Disk, Ring, Glow, SoftDisk };

template <> struct FieldTraits<ShapeKind> { static constexpr FieldKind kind = FieldKind::String; };
bool ReadField(const FieldJson& v, ShapeKind& out, const FieldContext&, std::string& error);

}  // namespace eng
