#pragma once
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "endless/draws.h"

namespace game::endless_test {

// Answers the generators' draws from a script, in the order they are made, and records each
// range asked. Past the script's end it answers the range's low end, so a test that scripts only
// the draws it cares about still ends.
class ScriptedDraws : public DrawSource {
 public:
  ScriptedDraws() : guard_(*this) {}
  explicit ScriptedDraws(std::vector<int> answers) : answers_(answers.begin(), answers.end()), guard_(*this) {}
  void Then(std::vector<int> more) { answers_.insert(answers_.end(), more.begin(), more.end()); }

  int Draw(int a, int b) override {
    asked.emplace_back(a, b);
    if (answers_.empty()) return a;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::size_t left() const { return answers_.size(); }
  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> answers_;
  ScopedDrawSource guard_;
};

// Uniform draws from a fixed seed: a run of many stages that is the same on every machine.
class SeededDraws : public DrawSource {
 public:
  explicit SeededDraws(unsigned seed) : engine_(seed), guard_(*this) {}
  int Draw(int a, int b) override { return std::uniform_int_distribution<int>(a, b - 1)(engine_); }

 private:
  std::mt19937 engine_;
  ScopedDrawSource guard_;
};

}  // namespace game::endless_test
