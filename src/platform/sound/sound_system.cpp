/*
 * Collects sound requests during the frame and passes them to the mixer in Render, in the order
 * they were queued. Starts whose clips are still being made wait in a separate list and join the
 * queue when ready.
 */
#include "platform/sound/sound_system.h"

#include "platform/audio/clip_bank.h"
#include "platform/world.h"

namespace eng {

ClipBank& Clips() {
  static ClipBank bank;
  return bank;
}

SoundSystem* SoundSystem::Of(World& world) { return world.GetSystem<SoundSystem>(); }

// Without a mixer, ids still come from a local counter, so sources behave the same in silence.
VoiceId SoundSystem::NewVoiceId() { return mixer_ ? mixer_->NewVoiceId() : fallbackIds_++; }

void SoundSystem::Stop(VoiceId voice, double stamp, bool moment) {
  VoiceStart s;
  s.voiceId = voice;
  s.stampTime = stamp;
  s.moment = moment;
  pending_.push_back({Kind::Stop, std::move(s)});
}

void SoundSystem::SetVolume(VoiceId voice, float volume, double stamp, bool moment) {
  VoiceStart s;
  s.voiceId = voice;
  s.volume = volume;
  s.stampTime = stamp;
  s.moment = moment;
  pending_.push_back({Kind::Volume, std::move(s)});
}

void SoundSystem::StartWhenReady(std::string clipName, VoiceStart start) {
  waiting_.push_back({std::move(clipName), std::move(start)});
}

void SoundSystem::Render(World&) {
  std::erase_if(waiting_, [this](Waiting& w) {
    bool stillMaking = false;
    w.start.clip = Clips().FindIfReady(w.clipName, &stillMaking);
    // Queued before the list is taken below, so a clip that is ready now starts in this same call.
    if (w.start.clip) pending_.push_back({Kind::Start, std::move(w.start)});
    // A clip that is neither ready nor being made leaves the list too, without a start.
    return !stillMaking;
  });
  auto pending = std::move(pending_);
  pending_.clear();
  // The queue is already emptied, so requests do not pile up when there is no mixer.
  if (!mixer_) return;
  for (auto& p : pending) {
    const VoiceStart& s = p.start;
    switch (p.kind) {
      case Kind::Start: mixer_->Start(std::move(p.start)); break;
      case Kind::Stop: mixer_->Stop(s.voiceId, s.stampTime, s.moment); break;
      case Kind::Volume: mixer_->SetVolume(s.voiceId, s.volume, s.stampTime, s.moment); break;
    }
  }
  mixer_->Collect();
}

}  // namespace eng
