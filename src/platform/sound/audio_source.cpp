/*
 * Turns play, stop and volume calls into stamped requests for the world's sound system. Play uses
 * one voice id for the source's life, while one-shots take a fresh id each. A clip still being
 * made is handed to the sound system together with its prepared start. Whether the source is
 * playing is worked out from game time, without asking the mixer.
 */
#include "platform/sound/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/audio/clip_bank.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/sound/sound_system.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::AudioSource, "AudioSource") {
  t.Field("clip", &eng::AudioSource::clip);
  t.Field("volume", &eng::AudioSource::volume);
  t.Field("loop", &eng::AudioSource::loop);
  t.Field("playOnActivate", &eng::AudioSource::playOnActivate);
}

namespace eng {

ClipPtr AudioSource::Resolve(std::string_view name, VoiceStart start, bool& deferred) const {
  deferred = false;
  SoundSystem* sound = SoundSystem::Of(world());
  if (name.empty() || !sound) return nullptr;
  bool making = false;
  // Waiting mode returns the finished clip or nothing; otherwise the bank may answer that the clip
  // is in the making, which is not a missing clip.
  ClipPtr found = sound->waitForClips ? Clips().Find(name) : Clips().FindIfReady(name, &making);
  if (making) {
    // The start keeps the stamp it was given when play was requested, not the time the clip became
    // ready.
    sound->StartWhenReady(std::string(name), std::move(start));
    deferred = true;
  } else if (!found) {
    LogWarning("no clip named " + std::string(name) + " for " + object().name());
  }
  return found;
}

VoiceStart AudioSource::MakeStart(VoiceId id, float vol, bool looping) const {
  VoiceStart start;
  start.voiceId = id;
  start.volume = std::clamp(vol, 0.0f, 1.0f);
  start.loop = looping;
  start.stampTime = world().soundStampTime();
  start.moment = world().soundStampIsMoment();
  return start;
}

void AudioSource::Play() {
  SoundSystem* sound = SoundSystem::Of(world());
  if (!sound) return;
  // Zero means no voice yet. Keeping the id afterwards is what makes a second Play restart the
  // sound instead of overlapping it.
  if (voice_ == 0) voice_ = sound->NewVoiceId();
  VoiceStart start = MakeStart(voice_, volume, loop);
  bool deferred = false;
  ClipPtr c = Resolve(clip.name, start, deferred);
  // A loop whose clip is still being made already counts as playing.
  if (loop && (c || deferred)) playingUntil_ = std::numeric_limits<double>::infinity();
  if (!c) return;
  start.clip = c;
  sound->Start(std::move(start));
  // A clip of 1.5 seconds stamped at 10 counts as playing until 11.5.
  if (!loop) playingUntil_ = world().soundStampTime() + c->LengthSeconds();
}

void AudioSource::PlayOneShot() { PlayOneShot(clip.name); }

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  SoundSystem* sound = SoundSystem::Of(world());
  if (!sound) return;
  // The product is clamped in MakeStart, so volume 0.8 with scale 2 starts at 1. Stop and
  // SetVolume address only the source's own voice, so this one runs on unaffected.
  VoiceStart start = MakeStart(sound->NewVoiceId(), volume * volumeScale, false);
  bool deferred = false;
  ClipPtr c = Resolve(clipName, start, deferred);
  if (!c) return;
  start.clip = c;
  sound->Start(std::move(start));
}

void AudioSource::Stop() {
  if (SoundSystem* sound = SoundSystem::Of(world()); sound && voice_ != 0)
    sound->Stop(voice_, world().soundStampTime(), world().soundStampIsMoment());
  // Any negative value lies before game time, so IsPlaying turns false at once, loops included.
  playingUntil_ = -1;
}

void AudioSource::SetClip(std::string_view clipName) {
  clip.name = std::string(clipName);
  Clips().Prefetch(clip.name);
}

void AudioSource::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  if (SoundSystem* sound = SoundSystem::Of(world()); sound && voice_ != 0)
    sound->SetVolume(voice_, volume, world().soundStampTime(), world().soundStampIsMoment());
}

bool AudioSource::IsPlaying() const { return world().time().time < playingUntil_; }

void AudioSource::OnActivated() {
  // The field can be filled from data without passing through SetVolume, so its range is enforced
  // here.
  volume = std::clamp(volume, 0.0f, 1.0f);
  // The clip is made now, well before the first note, without holding up the frame.
  Clips().Prefetch(clip.name);
  if (playOnActivate) Play();
}

void AudioSource::OnDestroyed() { Stop(); }

}  // namespace eng
