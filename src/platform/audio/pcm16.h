#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace eng {

// Mono samples kept as 16-bit integers: half the memory of floats, and 96 dB of range, well
// below anything a listener hears under the music. Built from floats in [-1, 1]; remembers
// whether any input sample was unusable (not a number, or beyond full scale).
class Pcm16 {
 public:
  static constexpr float kScale = 32768.0f;

  Pcm16() = default;
  // Implicit, so makers and tests hand over float buffers as they always have.
  Pcm16(const std::vector<float>& samples);
  Pcm16(std::initializer_list<float> samples) : Pcm16(std::vector<float>(samples)) {}

  std::size_t size() const { return data_.size(); }
  bool empty() const { return data_.empty(); }
  float operator[](std::size_t i) const { return static_cast<float>(data_[i]) / kScale; }
  bool allUsable() const { return allUsable_; }
  std::vector<float> ToFloats() const;
  std::size_t Bytes() const { return data_.size() * sizeof(std::int16_t); }

 private:
  std::vector<std::int16_t> data_;
  bool allUsable_ = true;
};

}  // namespace eng
