#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "platform/math.h"

namespace eng {

// What a tween drives. Begin captures the start value when the tween's delay ends; Apply sets
// the value at an eased progress, exactly the start at 0 and exactly the end at 1. Both return
// false when the target is gone, which ends the tween silently.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual bool Begin() = 0;
  virtual bool Apply(float progress) = 0;
};

namespace detail {
template <class V>
V Blend(V a, V b, float t) {
  return a + (b - a) * t;
}
inline Color Blend(Color a, Color b, float t) { return Lerp(a, b, t); }
}  // namespace detail

// A straight blend between the value found at the start and a fixed end value.
template <class V>
class LerpTrack final : public TweenTrack {
 public:
  using Getter = std::function<std::optional<V>()>;
  using Setter = std::function<bool(V)>;

  LerpTrack(Getter get, Setter set, V end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  bool Begin() override {
    auto v = get_();
    if (!v) return false;
    start_ = *v;
    return true;
  }
  bool Apply(float p) override { return set_(p >= 1 ? end_ : p <= 0 ? start_ : detail::Blend(start_, end_, p)); }

 private:
  Getter get_;
  Setter set_;
  V start_{};
  V end_;
};

}  // namespace eng
