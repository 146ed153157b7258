/*
 * One table pairs the shape names of scene data with ShapeKind values, and ReadField hands it to
 * ReadNamed to parse or refuse a name.
 */
#include "platform/render/shape_kind.h"

#include "platform/render/named_choice.h"

namespace eng {
namespace {
constexpr NameTable<ShapeKind, 4> kShapeNames{{
    {"disk", ShapeKind::Disk},
    {"ring", ShapeKind::Ring},
    {"glow", ShapeKind::Glow},
    {"softdisk", ShapeKind::SoftDisk},
}};
}  // namespace

bool ReadField(const FieldJson& v, ShapeKind& out, const FieldContext&, std::string& error) {
  return ReadNamed(v, kShapeNames, "shape", out, error);
}

}  // namespace eng
