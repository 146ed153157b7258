/*
 * Supplies the generators' random integers from a replaceable source, the engine's by default.
 */
#include "endless/draws.h"

#include <algorithm>

#include "platform/random.h"

namespace game {

namespace {

class EngineDraws : public DrawSource {
 public:
  int Draw(int a, int b) override { return eng::RandomInt(a, b); }
};

DrawSource*& Current() {
  static EngineDraws engine;
  static DrawSource* current = &engine;
  return current;
}

}  // namespace

int RandomDraw(int a, int b) {
  if (b <= a) return a;
  // For RandomDraw(2, 5), a source answering 9 yields 4 and one answering 0 yields 2.
  return std::clamp(Current()->Draw(a, b), a, b - 1);
}

ScopedDrawSource::ScopedDrawSource(DrawSource& source) : previous_(Current()) { Current() = &source; }

// Guards must end in reverse order, since each restores the source it found.
ScopedDrawSource::~ScopedDrawSource() { Current() = previous_; }

}  // namespace game
