#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "playfield.h"

namespace stage_maker {

struct StageLayout {
  eng::Vec2 answer;
  std::vector<eng::Vec2> nodes;  // one per onset, in onset order
};

// How far from the answer point the ripple meets each node so that node i sounds onsets[i]
// seconds after node 0. A ripple's collider radius is half its scale, the scale grows by
// `waveSpeed` per second from the frame after the release, and a node's trigger radius is
// `nodeRadius` while the ripple runs; every meeting is put halfway through a frame, so the
// frame-stepped attempt clock reads the onsets exactly.
std::vector<float> MeetingDistances(const std::vector<double>& onsets, float waveSpeed, float nodeRadius,
                                    double frameSeconds);

// Picks an answer point away from the middle of the view and places every node on its circle
// around it, spread out and inside the playfield. The same seed gives the same stage.
std::optional<StageLayout> PlaceStage(const std::vector<float>& distances, const Playfield& field, std::uint32_t seed,
                                      std::string& error);

// A stable seed from a stage's name.
std::uint32_t SeedOf(const std::string& name);

}  // namespace stage_maker
