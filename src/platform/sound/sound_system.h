#pragma once
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/world_system.h"

namespace eng {

class ClipBank;
class World;

// The process's clips: notes, music layers and interface sounds, made on first need.
ClipBank& Clips();

// Collects the sound starts, stops and volume changes of a frame, each stamped with its exact
// game time, and hands them to the mixer at the end of the frame (phase 8), where it also takes
// what the audio thread reported. Without a mixer (tools) the commands are dropped.
class SoundSystem : public WorldSystem {
 public:
  explicit SoundSystem(Mixer* mixer) : mixer_(mixer) {}
  static SoundSystem* Of(World& world);

  void SetMixer(Mixer* mixer) { mixer_ = mixer; }
  // Headless runs and tools wait for a clip still being made, so every sound starts exactly
  // on its stamp; the window never stalls a frame for synthesis and starts such a sound once
  // its clip is ready.
  bool waitForClips = true;
  Mixer* mixer() const { return mixer_; }
  VoiceId NewVoiceId();

  void Start(VoiceStart start) { pending_.push_back({Kind::Start, std::move(start)}); }
  // A start whose clip the bank is still making: handed over in the first frame it is ready,
  // so the main thread never waits for synthesis (it then starts at once, reported late).
  void StartWhenReady(std::string clipName, VoiceStart start);
  void Stop(VoiceId voice, double stamp, bool moment);
  void SetVolume(VoiceId voice, float volume, double stamp, bool moment);

  void Render(World& world) override;

 private:
  enum class Kind { Start, Stop, Volume };
  struct Pending {
    Kind kind;
    VoiceStart start;
  };
  struct Waiting {
    std::string clipName;
    VoiceStart start;
  };
  Mixer* mixer_;
  std::vector<Pending> pending_;
  std::vector<Waiting> waiting_;
  VoiceId fallbackIds_ = 1u << 30;
};

}  // namespace eng
