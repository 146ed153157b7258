#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "playfield.h"

namespace stage_maker {

// The puzzle pieces a stage asks for besides its sound nodes.
struct PuzzleAsks {
  std::vector<bool> movable;  // per node: it starts away from its place
  int mufflers = 0;
  // With a reflector the last main distance is the reflector's; these nodes follow, placed
  // around the reflector, outside the ripple it absorbs.
  std::vector<float> relayDistances;
};

struct StageLayout {
  eng::Vec2 answer;
  std::vector<eng::Vec2> nodes;                   // one per onset, in onset order: where each sounds right
  std::vector<std::optional<eng::Vec2>> starts;   // per node: where a movable node starts
  std::vector<eng::Vec2> mufflers;
  std::optional<eng::Vec2> reflector;
};

// How far from the answer point the ripple meets each node so that node i sounds onsets[i]
// seconds after node 0. A ripple's collider radius is half its scale, the scale grows by
// `waveSpeed` per second from the frame after the release, and a node's trigger radius is
// `nodeRadius` while the ripple runs; every meeting is put halfway through a frame, so the
// frame-stepped attempt clock reads the onsets exactly.
std::vector<float> MeetingDistances(const std::vector<double>& onsets, float waveSpeed, float nodeRadius,
                                    double frameSeconds);

// The same for the ripple a reflector sends on when the player's ripple reaches it `delays`
// seconds before each note: distances from the reflector.
std::vector<float> RelayDistances(const std::vector<double>& delays, float waveSpeed, float nodeRadius,
                                  double frameSeconds);

// Picks an answer point away from the middle of the view and places every node on its circle
// around it, spread out and inside the playfield. A movable node's place lies where a drag can
// reach it, and it starts elsewhere in the field, off its circle; mufflers lie beyond the last
// node, so the answer's ripple meets every node before any muffler. The same seed gives the same
// stage.
std::optional<StageLayout> PlaceStage(const std::vector<float>& distances, const PuzzleAsks& asks, const Playfield& field,
                                      std::uint32_t seed, std::string& error);

// A stable seed from a stage's name.
std::uint32_t SeedOf(const std::string& name);

}  // namespace stage_maker
