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

ClipPtr AudioSource::Resolve(std::string_view name) const {
  if (name.empty()) return nullptr;
  ClipPtr found = Clips().Find(name);
  if (!found) LogWarning("no clip named " + std::string(name) + " for " + object().name());
  return found;
}

void AudioSource::StartVoice(VoiceId id, const ClipPtr& c, float vol, bool looping) {
  SoundSystem* sound = SoundSystem::Of(world());
  if (!sound || !c) return;
  VoiceStart start;
  start.voiceId = id;
  start.clip = c;
  start.volume = std::clamp(vol, 0.0f, 1.0f);
  start.loop = looping;
  start.stampTime = world().soundStampTime();
  sound->Start(std::move(start));
}

void AudioSource::Play() {
  SoundSystem* sound = SoundSystem::Of(world());
  ClipPtr c = Resolve(clip.name);
  if (!sound || !c) return;
  if (voice_ == 0) voice_ = sound->NewVoiceId();
  StartVoice(voice_, c, volume, loop);
  playingUntil_ = loop ? std::numeric_limits<double>::infinity() : world().soundStampTime() + c->LengthSeconds();
}

void AudioSource::PlayOneShot() { PlayOneShot(clip.name); }

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  SoundSystem* sound = SoundSystem::Of(world());
  ClipPtr c = Resolve(clipName);
  if (!sound || !c) return;
  StartVoice(sound->NewVoiceId(), c, volume * volumeScale, false);
}

void AudioSource::Stop() {
  if (SoundSystem* sound = SoundSystem::Of(world()); sound && voice_ != 0) sound->Stop(voice_, world().soundStampTime());
  playingUntil_ = -1;
}

void AudioSource::SetClip(std::string_view clipName) { clip.name = std::string(clipName); }

void AudioSource::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  if (SoundSystem* sound = SoundSystem::Of(world()); sound && voice_ != 0)
    sound->SetVolume(voice_, volume, world().soundStampTime());
}

bool AudioSource::IsPlaying() const { return world().time().time < playingUntil_; }

void AudioSource::OnActivated() {
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (playOnActivate) Play();
}

void AudioSource::OnDestroyed() { Stop(); }

}  // namespace eng
