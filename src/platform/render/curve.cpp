/*
 * Evaluates keyed curves by a linear scan and reads them from data. The reader refuses keys whose
 * times do not strictly ascend, and Evaluate relies on that order.
 */
#include "platform/render/curve.h"

#include <cmath>

namespace eng {

float Curve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    // Here a.time <= t < b.time, so the divisor is above 0. Keys (0, 1) and (1, 3) at t = 0.25
    // give 1.5.
    if (t < b.time) return Lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
  }
  return keys.back().value;
}

namespace {
bool ReadFinite(const FieldJson& v, float& out) {
  if (!v.is_number()) return false;
  out = v.get<float>();
  return std::isfinite(out);
}
}  // namespace

bool ReadField(const FieldJson& v, Curve& out, const FieldContext&, std::string& error) {
  if (v.is_number()) {
    float value = 0;
    if (!ReadFinite(v, value)) {
      error = "expected a finite number";
      return false;
    }
    out = Curve::Constant(value);
    return true;
  }
  if (!v.is_array() || v.empty()) {
    error = "expected a number or a list of [time, value] keys";
    return false;
  }
  // Filled apart from `out`, so a bad key halfway through leaves the caller's curve as it was.
  Curve curve;
  for (size_t i = 0; i < v.size(); ++i) {
    CurveKey key;
    const FieldJson& entry = v[i];
    if (!entry.is_array() || entry.size() != 2 || !ReadFinite(entry[0], key.time) || !ReadFinite(entry[1], key.value)) {
      error = "key " + std::to_string(i) + ": expected [time, value]";
      return false;
    }
    // Equal times are refused as well, so two keys cannot form a jump.
    if (!curve.keys.empty() && key.time <= curve.keys.back().time) {
      error = "key " + std::to_string(i) + ": times must ascend";
      return false;
    }
    curve.keys.push_back(key);
  }
  out = std::move(curve);
  return true;
}

}  // namespace eng
