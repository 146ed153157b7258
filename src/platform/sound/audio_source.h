#pragma once
#include <string>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"
#include "platform/component.h"
#include "platform/field_io.h"

namespace eng {

// Plays named clips of the clip bank. Play restarts the source's own voice; PlayOneShot
// overlaps. Every start is stamped with the world's sound time, so a note started from a
// trigger contact sounds at the contact's exact moment. The clip is asked of the bank when the
// source is activated or given it, so it is made well before it first plays.
class AudioSource : public Component {
 public:
  ClipRef clip;
  float volume = 1;
  bool loop = false;
  bool playOnActivate = false;

  void Play();
  void PlayOneShot();
  void PlayOneShot(std::string_view clipName, float volumeScale = 1);
  void Stop();
  void SetClip(std::string_view clipName);
  const std::string& CurrentClipName() const { return clip.name; }
  void SetVolume(float v);
  // True from Play until a non-looping clip has played through or Stop.
  bool IsPlaying() const;

  void OnActivated() override;
  void OnDestroyed() override;

 private:
  // The clip now, or nullptr; a clip still being made without waiting is started by the sound
  // system once it is ready, and `deferred` says so.
  ClipPtr Resolve(std::string_view name, VoiceStart start, bool& deferred) const;
  VoiceStart MakeStart(VoiceId id, float vol, bool looping) const;
  VoiceId voice_ = 0;
  double playingUntil_ = -1;  // game time; infinite while looping
};

}  // namespace eng
