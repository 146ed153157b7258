#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/voice.h"

namespace eng {

struct VoiceStart {
  VoiceId voiceId = 0;  // a source's own id restarts its voice; one-shots take a fresh id
  ClipPtr clip;
  float volume = 1;  // clamped to [0, 1]
  bool loop = false;
  double stampTime = 0;  // game time at which the sound must be heard, before latency
};

// The first sample a voice actually sounded at.
struct Onset {
  VoiceId voiceId = 0;
  std::string clipName;
  double stampTime = 0;
  std::int64_t scheduledSample = 0;
  std::int64_t sample = 0;
  bool late = false;  // the scheduled sample had already been rendered; it started at once
};

// Sample-accurate mixer. A sound stamped at game time t starts at stream sample
// anchorSample + round((t - anchorTime + latency) * rate), whatever the buffer boundaries.
// Main thread: Start, Stop, SetVolume, SetTimeAnchor, SampleForGameTime, NewVoiceId, TakeOnsets.
// Audio thread: Render. Commands and onsets cross over by swapping preallocated buffers under a
// short lock; the audio side never waits for the command lock and never allocates under a lock.
class Mixer {
 public:
  Mixer(int sampleRate, double latencySeconds, int channels = 2);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  double LatencySeconds() const { return latency_; }

  VoiceId NewVoiceId();
  // Refused (logged, nothing changes): id 0, a missing or empty clip, a clip at another sample
  // rate, a volume or stamp that is not a number.
  bool Start(VoiceStart start);
  // An id that is not playing at that moment is ignored.
  void Stop(VoiceId voiceId, double stampTime);
  void SetVolume(VoiceId voiceId, float volume, double stampTime);
  void SetTimeAnchor(double gameTime, std::int64_t streamSample);
  std::int64_t SampleForGameTime(double gameTime) const;
  std::vector<Onset> TakeOnsets();

  // Writes `frames` interleaved frames and advances the stream.
  void Render(float* interleaved, int frames);
  // The stream sample the next Render begins at; safe from any thread.
  std::int64_t StreamPosition() const { return position_.load(std::memory_order_acquire); }

 private:
  enum class CommandKind { Start, Stop, SetVolume };
  struct Command {
    CommandKind kind = CommandKind::Start;
    VoiceId voiceId = 0;
    std::int64_t sample = 0;
    double stampTime = 0;
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
  };
  struct OnsetRecord {
    VoiceId voiceId = 0;
    ClipPtr clip;
    double stampTime = 0;
    std::int64_t scheduledSample = 0;
    std::int64_t sample = 0;
    bool late = false;
  };

  bool Enqueue(Command command);
  void TakeIncomingCommands();
  void RenderChunk(float* interleaved, int frames);
  void MixVoices(float* mono, int frames);
  void Apply(Command& command, std::int64_t sample, bool late);
  void Report(OnsetRecord record);
  Voice* FindVoice(VoiceId voiceId);

  int sampleRate_;
  double latency_;
  int channels_;
  int rampFrames_;

  // Main thread only.
  double anchorTime_ = 0;
  std::int64_t anchorSample_ = 0;
  std::atomic<VoiceId> nextVoiceId_{1};
  std::vector<OnsetRecord> takenOnsets_;  // swapped with onsets_, so neither side reallocates

  std::mutex commandMutex_;
  std::vector<Command> incoming_;

  // Audio thread only.
  std::vector<Command> inbox_;
  std::vector<Command> scheduled_;  // by sample, then arrival
  std::vector<Voice> voices_;       // in start order, so the sum is the same for any buffer size
  std::vector<float> mono_;
  std::atomic<std::int64_t> position_{0};

  std::mutex onsetMutex_;
  std::vector<OnsetRecord> onsets_;  // capacity reserved by the main thread, never grown here
  std::int64_t droppedOnsets_ = 0;
};

}  // namespace eng
