#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/pad_voice.h"
#include "platform/audio/spsc_ring.h"
#include "platform/audio/voice.h"

namespace eng {

struct VoiceStart {
  VoiceId voiceId = 0;  // a source's own id restarts its voice; one-shots take a fresh id
  ClipPtr clip;
  float volume = 1;  // clamped to [0, 1]
  bool loop = false;
  double stampTime = 0;  // game time at which the sound must be heard, before the lead
  // The stamp is a moment the game learned of only in a later frame (a contact, a note due
  // between frames): it is heard one moment lag later, so all such moments keep their spacing.
  bool moment = false;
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
// anchorSample + round((t [+ momentLag] - anchorTime + lead) * rate), whatever the buffer
// boundaries.
// Main thread: Start, Stop, SetVolume, SetTiming, SetTimeAnchor, SampleForGameTime,
// NewVoiceId, Collect, TakeOnsets. Audio thread: Render.
// The two sides share only single-producer single-consumer rings: commands go to the audio
// thread, onsets and the clips of ended voices come back. The audio side never locks, never
// allocates, never frees a clip and makes no system call; voices live in preallocated slots.
// A full command ring drops the newest command (counted, and logged here on the main thread).
class Mixer {
 public:
  static constexpr std::size_t kCommandCapacity = 1024;
  static constexpr std::size_t kVoiceCapacity = 256;
  static constexpr std::size_t kPadCapacity = 8;
  // Onsets waiting for TakeOnsets; beyond this they are counted, not kept.
  static constexpr std::size_t kOnsetCapacity = 4096;

  Mixer(int sampleRate, double leadSeconds, int channels = 2);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  double LeadSeconds() const { return lead_; }
  double MomentLagSeconds() const { return momentLag_; }

  VoiceId NewVoiceId();
  // Refused (logged, nothing changes): id 0, a missing clip or one without samples or a playable
  // pad, a clip at another sample rate, a volume or stamp that is not a number.
  bool Start(VoiceStart start);
  // An id that is not playing at that moment is ignored.
  void Stop(VoiceId voiceId, double stampTime, bool moment = false);
  void SetVolume(VoiceId voiceId, float volume, double stampTime, bool moment = false);
  // The lead is how long after its stamp a sound is heard; the moment lag is added for
  // moments. Sounds already handed over keep their samples.
  void SetTiming(double leadSeconds, double momentLagSeconds);
  void SetTimeAnchor(double gameTime, std::int64_t streamSample);
  std::int64_t SampleForGameTime(double gameTime) const { return SampleForStamp(gameTime, false); }
  std::int64_t SampleForStamp(double stampTime, bool moment) const;
  // Takes what the audio thread reported: ended voices' clips are let go here, onsets are kept
  // for TakeOnsets, counted problems are logged. Every main-thread call does it too; a backend
  // calls it once a frame so nothing piles up when no sound is started.
  void Collect();
  std::vector<Onset> TakeOnsets();
  // Starts that had to play later than scheduled, since the mixer was made.
  std::int64_t LateStarts() const { return lateStarts_.load(std::memory_order_relaxed); }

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
    const AudioClip* clip = nullptr;  // alive: its reference is still in a voice or on its way back
    double stampTime = 0;
    std::int64_t scheduledSample = 0;
    std::int64_t sample = 0;
    bool late = false;
  };

  bool Enqueue(Command command);
  bool CheckStamp(double stampTime, VoiceId voiceId) const;
  void TakeIncomingCommands();
  void RenderChunk(float* interleaved, int frames);
  void MixVoices(float* mono, int frames);
  bool Apply(Command& command, std::int64_t sample, bool late);
  bool StartVoice(Command& command, std::int64_t sample, bool late);
  bool HandBack(ClipPtr& clip);
  Voice* FindVoice(VoiceId voiceId);

  int sampleRate_;
  double lead_;
  double momentLag_ = 0;
  int channels_;
  int rampFrames_;

  // Main thread only.
  double anchorTime_ = 0;
  std::int64_t anchorSample_ = 0;
  std::atomic<VoiceId> nextVoiceId_{1};
  std::vector<Onset> onsets_;
  std::vector<ClipPtr> returned_;
  std::int64_t droppedCommands_ = 0;  // in the current run of drops
  std::int64_t onsetsNotKept_ = 0;

  // Shared.
  SpscRing<Command> commands_{kCommandCapacity};
  SpscRing<OnsetRecord> onsetReports_{kCommandCapacity};
  // Every clip on the audio side fits: a push here never fails while the main thread collects.
  SpscRing<ClipPtr> endedClips_{kCommandCapacity + kVoiceCapacity};
  std::atomic<std::int64_t> onsetsNotReported_{0};
  std::atomic<std::int64_t> startsWithoutVoice_{0};
  std::atomic<std::int64_t> lateStarts_{0};
  std::atomic<std::int64_t> position_{0};

  // Audio thread only.
  std::vector<Command> scheduled_;  // by sample, then arrival; never grows past its reserve
  std::vector<Voice> slots_;
  std::vector<std::size_t> order_;  // playing slots in start order, so any buffer size sums alike
  std::vector<PadVoice> pads_;
  std::array<bool, kPadCapacity> padInUse_{};
  std::vector<float> mono_;
};

}  // namespace eng
