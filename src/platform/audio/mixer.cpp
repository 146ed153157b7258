/*
 * Turns sound requests stamped in game time into commands pinned to stream samples. The
 * main-thread calls validate a request, convert its stamp through the anchor and lead, and push it
 * into a ring. Render drains that ring into a list sorted by sample, then mixes each chunk in
 * pieces cut at the commands, so a command takes effect inside a buffer rather than at its edge.
 * Ended clips and onset reports travel back through two more rings, which Collect empties. A stamp
 * is converted once, when queued, so later anchor or timing changes do not move it.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/soft_clip.h"
#include "platform/log.h"

namespace eng {
namespace {

constexpr double kDeclickSeconds = 0.002;
constexpr int kChunkFrames = 1024;
// Stamps further than this from the anchor are nonsense, and would overflow a sample index.
constexpr double kFarthestStampSeconds = 1e7;

bool UsableSeconds(double seconds) { return std::isfinite(seconds) && seconds >= 0; }

}  // namespace

Mixer::Mixer(int sampleRate, double leadSeconds, int channels)
    : sampleRate_(sampleRate), lead_(leadSeconds), channels_(channels) {
  if (sampleRate_ <= 0) {
    LogError("mixer: sample rate " + std::to_string(sampleRate) + " refused, using " +
             std::to_string(kDefaultSampleRate));
    sampleRate_ = kDefaultSampleRate;
  }
  if (!UsableSeconds(lead_)) {
    LogError("mixer: the lead must be a number of seconds >= 0, using 0");
    lead_ = 0;
  }
  if (channels_ < 1) {
    LogError("mixer: channel count " + std::to_string(channels) + " refused, using 2");
    channels_ = 2;
  }
  // Computed after the rate fallback above, so it is based on the rate really used: 96 frames at
  // 48000 Hz.
  rampFrames_ = static_cast<int>(std::lround(kDeclickSeconds * sampleRate_));
  onsets_.reserve(kOnsetCapacity);
  returned_.reserve(endedClips_.capacity());
  // This reserve is also a limit: TakeIncomingCommands stops at the vector's capacity, so the
  // audio thread never has to grow it. The reserve of `order_` works the same way, since a slot is
  // listed there at most once.
  scheduled_.reserve(kCommandCapacity);
  slots_.resize(kVoiceCapacity);
  order_.reserve(kVoiceCapacity);
  pads_.resize(kPadCapacity);
  mono_.resize(kChunkFrames);
}

// Counting starts at 1, which leaves 0 to mean no voice. Relaxed order is enough because only the
// uniqueness of the number matters.
VoiceId Mixer::NewVoiceId() { return nextVoiceId_.fetch_add(1, std::memory_order_relaxed); }

void Mixer::SetTiming(double leadSeconds, double momentLagSeconds) {
  // Both values are checked before either is stored, so a refused call leaves the old pair intact.
  if (!UsableSeconds(leadSeconds) || !UsableSeconds(momentLagSeconds)) {
    LogError("mixer: timing refused, the lead and the moment lag are seconds >= 0");
    return;
  }
  lead_ = leadSeconds;
  momentLag_ = momentLagSeconds;
}

void Mixer::SetTimeAnchor(double gameTime, std::int64_t streamSample) {
  if (!std::isfinite(gameTime)) {
    LogError("mixer: time anchor refused, game time is not a number");
    return;
  }
  anchorTime_ = gameTime;
  anchorSample_ = streamSample;
}

// With the anchor at 10 s and sample 480000, a lead of 0.05 s and 48000 Hz, a stamp of 10.5 s
// gives 480000 + 0.55 * 48000 = 506400. A moment lag of 0.02 s would add 960 samples.
std::int64_t Mixer::SampleForStamp(double stampTime, bool moment) const {
  const double heard = stampTime + (moment ? momentLag_ : 0.0);
  return anchorSample_ + std::llround((heard - anchorTime_ + lead_) * sampleRate_);
}

bool Mixer::CheckStamp(double stampTime, VoiceId voiceId) const {
  if (std::isfinite(stampTime) && std::fabs(stampTime - anchorTime_) <= kFarthestStampSeconds) return true;
  LogError("mixer: refused a command for voice " + std::to_string(voiceId) + ", its time is not a number near the stream");
  return false;
}

// Collecting first makes room in the rings coming back from the audio thread. A run of drops logs
// twice at most: a warning at the first drop, and the total once a push succeeds again. Five drops
// in a row thus give one warning and then a count of 5.
bool Mixer::Enqueue(Command command) {
  Collect();
  if (!commands_.TryPush(std::move(command))) {
    if (droppedCommands_++ == 0) LogWarning("mixer: the audio thread is not taking sounds; the newest are dropped");
    return false;
  }
  if (droppedCommands_ > 0) {
    LogWarning("mixer: " + std::to_string(droppedCommands_) + " sound commands were dropped");
    droppedCommands_ = 0;
  }
  return true;
}

bool Mixer::Start(VoiceStart start) {
  if (start.voiceId == 0) {
    LogError("mixer: refused a start without a voice id");
    return false;
  }
  if (!start.clip || (start.clip->samples.empty() && !start.clip->pad)) {
    LogError("mixer: refused a start of voice " + std::to_string(start.voiceId) + " without samples");
    return false;
  }
  if (start.clip->pad) {
    if (const std::string problem = PadProblem(*start.clip->pad); !problem.empty()) {
      LogError("mixer: refused clip '" + start.clip->name + "': " + problem);
      return false;
    }
  }
  if (start.clip->sampleRate != sampleRate_) {
    LogError("mixer: refused clip '" + start.clip->name + "' at " + std::to_string(start.clip->sampleRate) +
             " Hz, the mixer runs at " + std::to_string(sampleRate_) + " Hz");
    return false;
  }
  // NaN has to be caught here because std::clamp would pass it through. Infinities need no check,
  // they clamp to 0 or 1.
  if (std::isnan(start.volume)) {
    LogError("mixer: refused clip '" + start.clip->name + "', its volume is not a number");
    return false;
  }
  if (!CheckStamp(start.stampTime, start.voiceId)) return false;
  Command command;
  command.kind = CommandKind::Start;
  command.voiceId = start.voiceId;
  command.stampTime = start.stampTime;
  command.sample = SampleForStamp(start.stampTime, start.moment);
  command.clip = std::move(start.clip);
  command.volume = std::clamp(start.volume, 0.0f, 1.0f);
  command.loop = start.loop;
  return Enqueue(std::move(command));
}

void Mixer::Stop(VoiceId voiceId, double stampTime, bool moment) {
  if (!CheckStamp(stampTime, voiceId)) return;
  Command command;
  command.kind = CommandKind::Stop;
  command.voiceId = voiceId;
  command.stampTime = stampTime;
  command.sample = SampleForStamp(stampTime, moment);
  Enqueue(std::move(command));
}

void Mixer::SetVolume(VoiceId voiceId, float volume, double stampTime, bool moment) {
  if (std::isnan(volume)) {
    LogError("mixer: refused a volume for voice " + std::to_string(voiceId) + ", it is not a number");
    return;
  }
  if (!CheckStamp(stampTime, voiceId)) return;
  Command command;
  command.kind = CommandKind::SetVolume;
  command.voiceId = voiceId;
  command.stampTime = stampTime;
  command.sample = SampleForStamp(stampTime, moment);
  command.volume = std::clamp(volume, 0.0f, 1.0f);
  Enqueue(std::move(command));
}

// Moves ended clips into `returned_` instead of dropping them at once, because the onset records
// read next hold only raw clip pointers. Onsets past the capacity are still popped, so the ring
// keeps draining even if nobody calls TakeOnsets.
void Mixer::Collect() {
  // Clips first. The audio thread reports a voice's onset before it hands the voice's clip
  // back, so every onset naming one of these clips is visible below, while the clip lives.
  while (ClipPtr* clip = endedClips_.Front()) {
    returned_.push_back(std::move(*clip));
    endedClips_.Pop();
  }
  while (OnsetRecord* r = onsetReports_.Front()) {
    if (onsets_.size() < kOnsetCapacity) {
      onsets_.push_back(Onset{r->voiceId, r->clip->name, r->stampTime, r->scheduledSample, r->sample, r->late});
    } else {
      ++onsetsNotKept_;
    }
    onsetReports_.Pop();
  }
  // The references may go only now, after the loop above has copied the clip names. A clip whose
  // last reference this was is freed here, on the main thread.
  returned_.clear();
  // Exchanging with 0 reads and resets in one step, so a count added meanwhile by the audio thread
  // lands in this call or the next and is not lost.
  onsetsNotKept_ += onsetsNotReported_.exchange(0, std::memory_order_relaxed);
  if (const auto refused = startsWithoutVoice_.exchange(0, std::memory_order_relaxed); refused > 0)
    LogWarning("mixer: " + std::to_string(refused) + " sounds did not start, every voice was busy");
}

std::vector<Onset> Mixer::TakeOnsets() {
  Collect();
  if (onsetsNotKept_ > 0) {
    LogWarning("mixer: " + std::to_string(onsetsNotKept_) + " onsets were not kept, none was taken in time");
    onsetsNotKept_ = 0;
  }
  std::vector<Onset> taken = std::move(onsets_);
  onsets_.clear();
  onsets_.reserve(kOnsetCapacity);
  return taken;
}

void Mixer::TakeIncomingCommands() {
  // Commands that do not fit wait in the ring, still ahead of their samples.
  while (scheduled_.size() < scheduled_.capacity()) {
    Command* command = commands_.Front();
    if (!command) break;
    // The upper bound places a command after those with the same sample, so equal samples keep
    // their arrival order. With 100, 200, 200 waiting, a new 200 goes last; a stop followed by a
    // start at one sample is applied in that order.
    auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), command->sample,
                               [](std::int64_t sample, const Command& c) { return sample < c.sample; });
    // Within the reserve, so nothing reallocates; moves leave only empty clip references behind.
    scheduled_.insert(at, std::move(*command));
    commands_.Pop();
  }
}

void Mixer::Render(float* interleaved, int frames) {
  // The caller is our own backend; there is nothing to mix into, and no log on this thread.
  if (interleaved == nullptr || frames <= 0) return;
  TakeIncomingCommands();
  // `mono_` holds only one chunk, so longer requests are split: 2500 frames become 1024, 1024 and
  // 452.
  for (int done = 0; done < frames;) {
    int chunk = std::min(frames - done, kChunkFrames);
    RenderChunk(interleaved + static_cast<std::ptrdiff_t>(done) * channels_, chunk);
    done += chunk;
  }
}

// Mixes up to each due command, applies it, and goes on from there. For a chunk of 256 frames
// starting at 4800, a command at 4900 gives 100 frames mixed before it and 156 after it.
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
    // A command that could not be applied is not counted, so it stays at the head of the list and
    // is tried again in the next chunk, by then as late. Those behind it wait too, which keeps the
    // order.
    if (!Apply(command, chunkStart + at, late)) break;
  }
  MixVoices(mono_.data() + cursor, frames - cursor);
  scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(applied));

  for (int i = 0; i < frames; ++i) {
    const float value = SoftClip(mono_[i]);
    for (int c = 0; c < channels_; ++c) interleaved[static_cast<std::ptrdiff_t>(i) * channels_ + c] = value;
  }
  // The release store pairs with the acquire load in StreamPosition. The load at the top of this
  // method can be relaxed because only this thread writes the position.
  position_.store(chunkEnd, std::memory_order_release);
}

void Mixer::MixVoices(float* mono, int frames) {
  // Two commands at the same sample leave an empty piece between them.
  if (frames <= 0) return;
  for (std::size_t slot : order_) slots_[slot].MixInto(mono, frames);
  std::erase_if(order_, [this](std::size_t slot) {
    Voice& voice = slots_[slot];
    // A clip that cannot go back yet stays with its ended voice and goes with a later chunk.
    if (!voice.finished || !HandBack(voice.clip)) return false;
    if (voice.pad) padInUse_[static_cast<std::size_t>(voice.pad - pads_.data())] = false;
    // Resetting the slot clears its clip, which is what StartVoice looks for in a free slot. The
    // pad has to be released first, while the voice still points to it.
    voice = Voice{};
    return true;
  });
}

// Both callers keep using the clip after a false result, so a failed push must leave it in place.
bool Mixer::HandBack(ClipPtr& clip) { return endedClips_.TryPush(std::move(clip)); }

Voice* Mixer::FindVoice(VoiceId voiceId) {
  if (voiceId == 0) return nullptr;  // released voices carry 0
  for (std::size_t slot : order_) {
    if (slots_[slot].id == voiceId) return &slots_[slot];
  }
  return nullptr;
}

// Returns false only if a clip that found no voice could not be handed back either; the command
// still owns it and must be retried. A start refused for want of a slot or pad returns true,
// because it is counted and done with.
bool Mixer::StartVoice(Command& command, std::int64_t sample, bool late) {
  auto free = std::find_if(slots_.begin(), slots_.end(), [](const Voice& v) { return !v.clip; });
  PadVoice* pad = nullptr;
  if (command.clip->pad && free != slots_.end()) {
    auto spare = std::find(padInUse_.begin(), padInUse_.end(), false);
    if (spare != padInUse_.end()) pad = &pads_[static_cast<std::size_t>(spare - padInUse_.begin())];
  }
  if (free == slots_.end() || (command.clip->pad && !pad)) {
    if (!HandBack(command.clip)) return false;
    startsWithoutVoice_.fetch_add(1, std::memory_order_relaxed);
    return true;
  }
  // The report goes out before the voice exists, so it is queued ahead of any return of this clip,
  // as Collect requires. The raw pointer is taken before the clip is moved below and stays valid,
  // since the move changes the owner and not the object.
  if (!onsetReports_.TryPush(OnsetRecord{command.voiceId, command.clip.get(), command.stampTime, command.sample,
                                         sample, late}))
    onsetsNotReported_.fetch_add(1, std::memory_order_relaxed);
  if (late) lateStarts_.fetch_add(1, std::memory_order_relaxed);
  Voice& voice = *free;
  voice.id = command.voiceId;
  voice.clip = std::move(command.clip);
  voice.loop = command.loop;
  // Setting both gains alike starts the voice at its volume with no glide.
  voice.gain = voice.targetGain = command.volume;
  if (pad) {
    padInUse_[static_cast<std::size_t>(pad - pads_.data())] = true;
    // Reads the pad through the voice, as the command's clip has been moved away.
    pad->Begin(*voice.clip->pad, sampleRate_);
    voice.pad = pad;
  }
  order_.push_back(static_cast<std::size_t>(free - slots_.begin()));
  return true;
}

// Restarting an id does not reuse its slot: the old voice is released over the declick ramp while
// the new one starts in a slot of its own. A restart therefore needs a spare slot, and for a pad
// clip a spare pad too.
bool Mixer::Apply(Command& command, std::int64_t sample, bool late) {
  Voice* voice = FindVoice(command.voiceId);
  switch (command.kind) {
    case CommandKind::Start:
      if (voice) voice->Release(rampFrames_);
      return StartVoice(command, sample, late);
    case CommandKind::Stop:
      if (voice) voice->Release(rampFrames_);
      break;
    case CommandKind::SetVolume:
      if (voice) voice->GlideTo(command.volume, rampFrames_);
      break;
  }
  return true;
}

}  // namespace eng
