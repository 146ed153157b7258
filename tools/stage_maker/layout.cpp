#include "layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <utility>

namespace stage_maker {
namespace {

// A press on a node's resting trigger (0.6) never places a ripple, so nodes keep clear of the
// answer point; nodes keep apart so their glows do not merge.
constexpr float kFirstMeeting = 1.6f;
constexpr float kNodeSpacing = 1.5f;
constexpr float kNodeMargin = 1.0f;
constexpr float kAnswerMargin = 2.5f;
// The answer is found by ear: it never sits near the middle of the view.
constexpr float kAnswerOffCentre = 3.5f;
constexpr int kAnswerTries = 2000;
constexpr int kAnglesPerNode = 96;
constexpr int kLayoutsCompared = 240;
// A dragged node follows the pointer only inside the view by 2.5 across and 2 up and down.
constexpr float kDragMargin = 2.6f;
// A movable node's start sounds clearly out of time, and the drag to its place is plain to see.
constexpr float kStartOffCircle = 1.0f;
constexpr float kStartFromPlace = 2.0f;
constexpr int kStartTries = 300;
// Mufflers wait this far beyond the last node's meeting.
constexpr float kMufflerBeyond = 1.5f;
// Nodes the reflector's ripple reaches lie this far outside the ripple it absorbed.
constexpr float kRelayOutside = 0.6f;
// The reflector's ripple grows from the frame the player's ripple reaches the reflector: its
// meetings come a frame sooner than for a ripple placed by a release, halfway through a frame.
constexpr double kRelayFrames = 1.5;

// Draws straight from the generator: the standard distributions differ between libraries, and
// a melody must give the same stage everywhere.
double Uniform(std::mt19937& random, double low, double high) {
  return low + (high - low) * (static_cast<double>(random()) / 4294967296.0);
}

eng::Vec2 OnCircle(eng::Vec2 centre, float radius, double angle) {
  return {centre.x + radius * static_cast<float>(std::cos(angle)), centre.y + radius * static_cast<float>(std::sin(angle))};
}

float Gap(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float Rounded(float v) { return std::round(v * 1000) / 1000; }

// The nearest distance from `p` to any placed node.
float Clearance(eng::Vec2 p, const std::vector<eng::Vec2>& placed) {
  float nearest = std::numeric_limits<float>::max();
  for (eng::Vec2 q : placed) nearest = std::min(nearest, Gap(p, q));
  return nearest;
}

// Greedy: each node takes, among the angles that keep it in the field and apart, one of the
// few that leave the most room. Nothing when a node finds no place.
std::optional<std::vector<eng::Vec2>> PlaceAround(eng::Vec2 answer, const std::vector<float>& distances,
                                                  const std::vector<bool>& movable, const Playfield& field,
                                                  std::mt19937& random) {
  std::vector<eng::Vec2> placed;
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const float d = distances[i];
    const float margin = i < movable.size() && movable[i] ? kDragMargin : kNodeMargin;
    std::vector<std::pair<float, eng::Vec2>> options;
    const double start = Uniform(random, 0, 2 * std::numbers::pi);
    for (int k = 0; k < kAnglesPerNode; ++k) {
      eng::Vec2 p = OnCircle(answer, d, start + 2 * std::numbers::pi * k / kAnglesPerNode);
      if (!field.Holds(p, margin)) continue;
      const float room = Clearance(p, placed);
      if (room < kNodeSpacing) continue;
      options.emplace_back(room, p);
    }
    if (options.empty()) return std::nullopt;
    std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::size_t best = std::min<std::size_t>(options.size(), 3);
    placed.push_back(options[random() % best].second);
  }
  return placed;
}

// Starts for the movable nodes and places for the mufflers, clear of every node and of each
// other; nothing when one finds no room.
bool PlacePieces(StageLayout& layout, const std::vector<float>& distances, const PuzzleAsks& asks, const Playfield& field,
                 std::mt19937& random) {
  std::vector<eng::Vec2> taken = layout.nodes;
  taken.push_back(layout.answer);
  layout.starts.assign(layout.nodes.size(), std::nullopt);
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    if (i >= asks.movable.size() || !asks.movable[i]) continue;
    for (int attempt = 0; attempt < kStartTries && !layout.starts[i]; ++attempt) {
      const eng::Vec2 p{Rounded(static_cast<float>(Uniform(random, -field.topRight.x, field.topRight.x))),
                        Rounded(static_cast<float>(Uniform(random, -field.topRight.y, field.topRight.y)))};
      const bool fits = field.Holds(p, kDragMargin) && Clearance(p, taken) >= kNodeSpacing &&
                        std::fabs(Gap(p, layout.answer) - distances[i]) >= kStartOffCircle &&
                        Gap(p, layout.nodes[i]) >= kStartFromPlace;
      if (fits) layout.starts[i] = p;
    }
    if (!layout.starts[i]) return false;
    taken.push_back(*layout.starts[i]);
  }
  const float beyond = distances.empty() ? kFirstMeeting : distances.back() + kMufflerBeyond;
  for (int m = 0; m < asks.mufflers; ++m) {
    const double start = Uniform(random, 0, 2 * std::numbers::pi);
    std::optional<eng::Vec2> place;
    for (int k = 0; k < kAnglesPerNode && !place; ++k) {
      eng::Vec2 p = OnCircle(layout.answer, beyond, start + 2 * std::numbers::pi * k / kAnglesPerNode);
      p = {Rounded(p.x), Rounded(p.y)};
      if (field.Holds(p, kNodeMargin) && Clearance(p, taken) >= kNodeSpacing) place = p;
    }
    if (!place) return false;
    layout.mufflers.push_back(*place);
    taken.push_back(*place);
  }
  return true;
}

float Tightest(const std::vector<eng::Vec2>& nodes) {
  float tightest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < nodes.size(); ++i)
    for (std::size_t j = i + 1; j < nodes.size(); ++j) tightest = std::min(tightest, Gap(nodes[i], nodes[j]));
  return tightest;
}

// Everything of a layout that shows, each with the margin it keeps from the field's edges.
template <class Visit>
void ForEachPiece(const StageLayout& layout, const PuzzleAsks& asks, Visit&& visit) {
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    const bool movable = i < asks.movable.size() && asks.movable[i];
    visit(layout.nodes[i], movable ? kDragMargin : kNodeMargin);
    if (i < layout.starts.size() && layout.starts[i]) visit(*layout.starts[i], kDragMargin);
  }
  for (eng::Vec2 p : layout.mufflers) visit(p, kNodeMargin);
  if (layout.reflector) visit(*layout.reflector, kNodeMargin);
}

// The middle of the box round every piece.
eng::Vec2 PiecesMiddle(const StageLayout& layout, const PuzzleAsks& asks) {
  eng::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  eng::Vec2 high{-low.x, -low.y};
  ForEachPiece(layout, asks, [&](eng::Vec2 p, float) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  });
  return {(low.x + high.x) / 2, (low.y + high.y) / 2};
}

bool Fits(const StageLayout& layout, const PuzzleAsks& asks, const Playfield& field) {
  bool fits = field.Holds(layout.answer, kAnswerMargin) && std::hypot(layout.answer.x, layout.answer.y) >= kAnswerOffCentre;
  ForEachPiece(layout, asks, [&](eng::Vec2 p, float margin) { fits = fits && field.Holds(p, margin); });
  return fits;
}

StageLayout Moved(const StageLayout& layout, eng::Vec2 by) {
  auto move = [&](eng::Vec2 p) { return eng::Vec2{Rounded(p.x + by.x), Rounded(p.y + by.y)}; };
  StageLayout moved = layout;
  moved.answer = move(layout.answer);
  for (eng::Vec2& p : moved.nodes) p = move(p);
  for (auto& start : moved.starts)
    if (start) start = move(*start);
  for (eng::Vec2& p : moved.mufflers) p = move(p);
  if (moved.reflector) moved.reflector = move(*moved.reflector);
  return moved;
}

// Moves the whole layout (distances, and so the tune, unchanged) as far towards the box round
// its pieces sitting in the middle of the view as the field lets it; returns how far off the
// middle that box stays.
float Balance(StageLayout& layout, const PuzzleAsks& asks, const Playfield& field) {
  const eng::Vec2 middle = PiecesMiddle(layout, asks);
  constexpr int kSteps = 10;
  for (int step = kSteps; step > 0; --step) {
    const float share = static_cast<float>(step) / kSteps;
    StageLayout moved = Moved(layout, {Rounded(-middle.x * share), Rounded(-middle.y * share)});
    if (!Fits(moved, asks, field)) continue;
    layout = std::move(moved);
    return std::hypot(middle.x, middle.y) * (1 - share);
  }
  return std::hypot(middle.x, middle.y);
}

// Nodes all round the answer point would give it away as their middle: a layout scores for
// room between its nodes and for a middle away from the answer, each up to a point.
float Score(eng::Vec2 answer, const std::vector<eng::Vec2>& nodes) {
  constexpr float kEnoughRoom = 2.5f;
  constexpr float kEnoughOffset = 2.5f;
  const float count = static_cast<float>(nodes.size());
  eng::Vec2 middle;
  for (eng::Vec2 p : nodes) middle = {middle.x + p.x / count, middle.y + p.y / count};
  return std::min(Tightest(nodes), kEnoughRoom) + std::min(Gap(middle, answer), kEnoughOffset);
}

}  // namespace

std::vector<float> MeetingDistances(const std::vector<double>& onsets, float waveSpeed, float nodeRadius,
                                    double frameSeconds) {
  // The edge moves half the growth speed; the first meeting comes a whole number of frames and
  // a half after the ripple starts, at least kFirstMeeting from the answer point.
  const double edgeSpeed = waveSpeed / 2.0;
  const double firstFrames = std::ceil((kFirstMeeting - nodeRadius) / (edgeSpeed * frameSeconds) - 0.5) + 0.5;
  std::vector<float> distances;
  for (double t : onsets)
    distances.push_back(static_cast<float>(nodeRadius + edgeSpeed * (firstFrames * frameSeconds + t)));
  return distances;
}

// Places the reflector's nodes around it (the last node placed), outside the absorbed ripple;
// they join the nodes, the reflector leaves them.
bool PlaceRelay(StageLayout& layout, const std::vector<float>& distances, const PuzzleAsks& asks, const Playfield& field,
                std::mt19937& random) {
  if (asks.relayDistances.empty()) return true;
  const eng::Vec2 reflector = layout.nodes.back();
  layout.nodes.pop_back();
  layout.reflector = reflector;
  const float absorbed = distances.back();
  // The reflector keeps its distance by the circles themselves.
  std::vector<eng::Vec2> taken = layout.nodes;
  taken.push_back(layout.answer);
  for (float d : asks.relayDistances) {
    std::vector<std::pair<float, eng::Vec2>> options;
    const double start = Uniform(random, 0, 2 * std::numbers::pi);
    for (int k = 0; k < kAnglesPerNode; ++k) {
      eng::Vec2 p = OnCircle(reflector, d, start + 2 * std::numbers::pi * k / kAnglesPerNode);
      p = {Rounded(p.x), Rounded(p.y)};
      if (!field.Holds(p, kNodeMargin) || Gap(p, layout.answer) < absorbed + kRelayOutside) continue;
      const float room = Clearance(p, taken);
      if (room < kNodeSpacing) continue;
      options.emplace_back(room, p);
    }
    if (options.empty()) return false;
    std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const eng::Vec2 chosen = options[random() % std::min<std::size_t>(options.size(), 3)].second;
    layout.nodes.push_back(chosen);
    taken.push_back(chosen);
  }
  return true;
}

std::vector<float> RelayDistances(const std::vector<double>& delays, float waveSpeed, float nodeRadius,
                                  double frameSeconds) {
  std::vector<float> distances;
  for (double t : delays)
    distances.push_back(static_cast<float>(nodeRadius + waveSpeed / 2.0 * (t - kRelayFrames * frameSeconds)));
  return distances;
}

std::optional<StageLayout> PlaceStage(const std::vector<float>& distances, const PuzzleAsks& asks, const Playfield& field,
                                      std::uint32_t seed, std::string& error) {
  std::mt19937 random(seed);
  std::optional<StageLayout> best;
  // Balance first, in steps of a quarter unit off the middle; then the score.
  auto rank = [&](const StageLayout& layout, float offMiddle) {
    return std::pair(-std::floor(offMiddle / 0.25f), Score(layout.answer, layout.nodes));
  };
  std::pair<float, float> bestRank;
  int found = 0;
  for (int attempt = 0; attempt < kAnswerTries && found < kLayoutsCompared; ++attempt) {
    const float x = static_cast<float>(Uniform(random, -field.topRight.x, field.topRight.x));
    const float y = static_cast<float>(Uniform(random, -field.topRight.y, field.topRight.y));
    const eng::Vec2 answer{Rounded(x), Rounded(y)};
    if (!field.Holds(answer, kAnswerMargin) || std::hypot(answer.x, answer.y) < kAnswerOffCentre) continue;
    auto nodes = PlaceAround(answer, distances, asks.movable, field, random);
    if (!nodes) continue;
    for (eng::Vec2& p : *nodes) p = {Rounded(p.x), Rounded(p.y)};
    StageLayout layout{answer, std::move(*nodes), {}, {}, {}};
    if (!PlaceRelay(layout, distances, asks, field, random) || !PlacePieces(layout, distances, asks, field, random)) continue;
    ++found;
    const float offMiddle = Balance(layout, asks, field);
    if (!best || rank(layout, offMiddle) > bestRank) {
      bestRank = rank(layout, offMiddle);
      best = std::move(layout);
    }
  }
  if (!best) error = "no answer point lets every node lie in the view; shorten the melody or raise the speed";
  return best;
}

std::uint32_t SeedOf(const std::string& name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace stage_maker
