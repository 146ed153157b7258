#pragma once

namespace game {

// Where the endless generators take their random integers from. The game draws from the
// engine's uniform source; tests put a scripted source in place that answers the draws in the
// order the generators make them.
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  // An integer in a..b-1; asked only when b > a.
  virtual int Draw(int a, int b) = 0;
};

// R(a, b) of the generators: uniform over a..b-1, and exactly a (no draw made) when b <= a. An
// answer outside the range is clamped into it, so no loop of a generator can be kept from
// progressing by its source.
int RandomDraw(int a, int b);

// Puts a source in place of the current one for the guard's life.
class ScopedDrawSource {
 public:
  explicit ScopedDrawSource(DrawSource& source);
  ~ScopedDrawSource();
  ScopedDrawSource(const ScopedDrawSource&) = delete;
  ScopedDrawSource& operator=(const ScopedDrawSource&) = delete;

 private:
  DrawSource* previous_;
};

}  // namespace game
