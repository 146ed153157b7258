#pragma once
#include <string>
#include <vector>

#include "platform/field_io.h"

namespace eng {

// A value over time t, keyed and interpolated linearly; flat before the first key and after
// the last. No keys reads 0. Particles key it on their normalised age (0 born, 1 dead).
struct CurveKey {
  float time = 0;
  float value = 0;
  friend bool operator==(CurveKey, CurveKey) = default;
};

struct Curve {
  std::vector<CurveKey> keys;  // ascending time

  static Curve Constant(float value) { return Curve{{{0, value}}}; }
  float Evaluate(float t) const;
  friend bool operator==(const Curve&, const Curve&) = default;
};

// Data writes a curve as a number (a constant) or as [[time, value], ...] with ascending times.
template <> struct FieldTraits<Curve> { static constexpr FieldKind kind = FieldKind::List; };
bool ReadField(const FieldJson& v, Curve& out, const FieldContext&, std::string& error);

}  // namespace eng
