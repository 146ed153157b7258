#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/soft_clip.h"
#include "platform/log.h"

namespace eng {
namespace {

constexpr double kDeclickSeconds = 0.002;
constexpr int kChunkFrames = 1024;
constexpr std::size_t kCommandCapacity = 512;
constexpr std::size_t kVoiceCapacity = 256;
// Onsets waiting for TakeOnsets; beyond this they are counted, not stored, so a backend that
// never asks cannot make the audio thread allocate.
constexpr std::size_t kOnsetCapacity = 4096;
// Stamps further than this from the anchor are nonsense, and would overflow a sample index.
constexpr double kFarthestStampSeconds = 1e7;

}  // namespace

Mixer::Mixer(int sampleRate, double latencySeconds, int channels)
    : sampleRate_(sampleRate), latency_(latencySeconds), channels_(channels) {
  if (sampleRate_ <= 0) {
    LogError("mixer: sample rate " + std::to_string(sampleRate) + " refused, using " +
             std::to_string(kDefaultSampleRate));
    sampleRate_ = kDefaultSampleRate;
  }
  if (!std::isfinite(latency_) || latency_ < 0) {
    LogError("mixer: latency must be a number of seconds >= 0, using 0");
    latency_ = 0;
  }
  if (channels_ < 1) {
    LogError("mixer: channel count " + std::to_string(channels) + " refused, using 2");
    channels_ = 2;
  }
  rampFrames_ = static_cast<int>(std::lround(kDeclickSeconds * sampleRate_));
  incoming_.reserve(kCommandCapacity);
  inbox_.reserve(kCommandCapacity);
  scheduled_.reserve(kCommandCapacity);
  voices_.reserve(kVoiceCapacity);
  mono_.resize(kChunkFrames);
  onsets_.reserve(kOnsetCapacity);
  takenOnsets_.reserve(kOnsetCapacity);
}

VoiceId Mixer::NewVoiceId() { return nextVoiceId_.fetch_add(1, std::memory_order_relaxed); }

void Mixer::SetTimeAnchor(double gameTime, std::int64_t streamSample) {
  if (!std::isfinite(gameTime)) {
    LogError("mixer: time anchor refused, game time is not a number");
    return;
  }
  anchorTime_ = gameTime;
  anchorSample_ = streamSample;
}

std::int64_t Mixer::SampleForGameTime(double gameTime) const {
  return anchorSample_ + std::llround((gameTime - anchorTime_ + latency_) * sampleRate_);
}

bool Mixer::Enqueue(Command command) {
  if (!std::isfinite(command.stampTime) || std::fabs(command.stampTime - anchorTime_) > kFarthestStampSeconds) {
    LogError("mixer: refused a command for voice " + std::to_string(command.voiceId) +
             ", its time is not a number near the stream");
    return false;
  }
  command.sample = SampleForGameTime(command.stampTime);
  std::lock_guard lock(commandMutex_);
  incoming_.push_back(std::move(command));
  return true;
}

bool Mixer::Start(VoiceStart start) {
  if (start.voiceId == 0) {
    LogError("mixer: refused a start without a voice id");
    return false;
  }
  if (!start.clip || start.clip->samples.empty()) {
    LogError("mixer: refused a start of voice " + std::to_string(start.voiceId) + " without samples");
    return false;
  }
  if (start.clip->sampleRate != sampleRate_) {
    LogError("mixer: refused clip '" + start.clip->name + "' at " + std::to_string(start.clip->sampleRate) +
             " Hz, the mixer runs at " + std::to_string(sampleRate_) + " Hz");
    return false;
  }
  if (std::isnan(start.volume)) {
    LogError("mixer: refused clip '" + start.clip->name + "', its volume is not a number");
    return false;
  }
  Command command;
  command.kind = CommandKind::Start;
  command.voiceId = start.voiceId;
  command.stampTime = start.stampTime;
  command.clip = std::move(start.clip);
  command.volume = std::clamp(start.volume, 0.0f, 1.0f);
  command.loop = start.loop;
  return Enqueue(std::move(command));
}

void Mixer::Stop(VoiceId voiceId, double stampTime) {
  Command command;
  command.kind = CommandKind::Stop;
  command.voiceId = voiceId;
  command.stampTime = stampTime;
  Enqueue(std::move(command));
}

void Mixer::SetVolume(VoiceId voiceId, float volume, double stampTime) {
  if (std::isnan(volume)) {
    LogError("mixer: refused a volume for voice " + std::to_string(voiceId) + ", it is not a number");
    return;
  }
  Command command;
  command.kind = CommandKind::SetVolume;
  command.voiceId = voiceId;
  command.stampTime = stampTime;
  command.volume = std::clamp(volume, 0.0f, 1.0f);
  Enqueue(std::move(command));
}

std::vector<Onset> Mixer::TakeOnsets() {
  std::int64_t dropped = 0;
  {
    std::lock_guard lock(onsetMutex_);
    takenOnsets_.swap(onsets_);
    std::swap(dropped, droppedOnsets_);
  }
  if (dropped > 0) LogWarning("mixer: " + std::to_string(dropped) + " onsets were not kept, none was taken in time");
  std::vector<Onset> onsets;
  onsets.reserve(takenOnsets_.size());
  for (const auto& r : takenOnsets_) {
    onsets.push_back(Onset{r.voiceId, r.clip->name, r.stampTime, r.scheduledSample, r.sample, r.late});
  }
  // Keeps its capacity for the next swap; the clip references are let go here, not on the device.
  takenOnsets_.clear();
  return onsets;
}

void Mixer::TakeIncomingCommands() {
  {
    // Never wait for the main thread: if it is mid-push, its commands come with the next buffer,
    // still ahead of their samples by the latency.
    std::unique_lock lock(commandMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    inbox_.swap(incoming_);
  }
  for (auto& command : inbox_) {
    auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), command.sample,
                               [](std::int64_t sample, const Command& c) { return sample < c.sample; });
    scheduled_.insert(at, std::move(command));
  }
  inbox_.clear();
}

void Mixer::Render(float* interleaved, int frames) {
  // The caller is our own backend; there is nothing to mix into, and no log on this thread.
  if (interleaved == nullptr || frames <= 0) return;
  TakeIncomingCommands();
  for (int done = 0; done < frames;) {
    int chunk = std::min(frames - done, kChunkFrames);
    RenderChunk(interleaved + static_cast<std::ptrdiff_t>(done) * channels_, chunk);
    done += chunk;
  }
}

void Mixer::RenderChunk(float* interleaved, int frames) {
  const std::int64_t chunkStart = position_.load(std::memory_order_relaxed);
  const std::int64_t chunkEnd = chunkStart + frames;
  std::fill(mono_.begin(), mono_.begin() + frames, 0.0f);
  int cursor = 0;
  std::size_t applied = 0;
  for (; applied < scheduled_.size() && scheduled_[applied].sample < chunkEnd; ++applied) {
    Command& command = scheduled_[applied];
    // Anything before this chunk has gone out already: earlier chunks applied all of theirs.
    const bool late = command.sample < chunkStart;
    const int at = late ? 0 : static_cast<int>(command.sample - chunkStart);
    MixVoices(mono_.data() + cursor, at - cursor);
    cursor = at;
    Apply(command, chunkStart + at, late);
  }
  MixVoices(mono_.data() + cursor, frames - cursor);
  scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(applied));

  for (int i = 0; i < frames; ++i) {
    const float value = SoftClip(mono_[i]);
    for (int c = 0; c < channels_; ++c) interleaved[static_cast<std::ptrdiff_t>(i) * channels_ + c] = value;
  }
  position_.store(chunkEnd, std::memory_order_release);
}

void Mixer::MixVoices(float* mono, int frames) {
  if (frames <= 0) return;
  for (auto& voice : voices_) voice.MixInto(mono, frames);
  std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

void Mixer::Report(OnsetRecord record) {
  std::lock_guard lock(onsetMutex_);
  if (onsets_.size() < onsets_.capacity()) {
    onsets_.push_back(std::move(record));
  } else {
    ++droppedOnsets_;
  }
}

Voice* Mixer::FindVoice(VoiceId voiceId) {
  if (voiceId == 0) return nullptr;  // released voices carry 0
  for (auto& voice : voices_) {
    if (voice.id == voiceId) return &voice;
  }
  return nullptr;
}

void Mixer::Apply(Command& command, std::int64_t sample, bool late) {
  Voice* voice = FindVoice(command.voiceId);
  switch (command.kind) {
    case CommandKind::Start: {
      if (voice) voice->Release(rampFrames_);
      Report(OnsetRecord{command.voiceId, command.clip, command.stampTime, command.sample, sample, late});
      Voice started;
      started.id = command.voiceId;
      started.clip = std::move(command.clip);
      started.loop = command.loop;
      started.gain = started.targetGain = command.volume;
      voices_.push_back(std::move(started));
      break;
    }
    case CommandKind::Stop:
      if (voice) voice->Release(rampFrames_);
      break;
    case CommandKind::SetVolume:
      if (voice) voice->GlideTo(command.volume, rampFrames_);
      break;
  }
}

}  // namespace eng
