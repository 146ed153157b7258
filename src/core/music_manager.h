#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/sound/audio_source.h"

namespace game {

// The background music: the menu loop "BG1" with its pad "BG1/Pad1" and the play loop "BG2"
// with its pad "BG2/Pad2", children of this object, faded by the game stage (up by 0.2 a
// second, down by 1 a second); and the three menu sounds, found by the tags "SelectMuc",
// "EnterMuc" and "ExitMuc". Clips, looping and the target volumes are scene data.
class MusicManager : public eng::Component {
 public:
  static MusicManager* Instance() { return instance_.get(); }

  eng::Handle<eng::AudioSource> BG1S, BGPad1S, BG2S, BGPad2S;
  float BG1V = 0, BGPad1V = 0, BG2V = 0, BGPad2V = 0;  // target volumes, as the data gives them
  bool beginPlayBG = false;  // the menu music is being faded up to its targets
  eng::Handle<eng::AudioSource> selectM, enterM, exitM;

  void OnCreate() override { FindLayers(); }
  void OnFirstFrame() override;
  void Step() override;

  void FindLayers();
  void PlaySelectMuc();
  void PlayEnterMuc();
  void PlayExitMuc();

 private:
  static inline eng::Handle<MusicManager> instance_;
  void Raise(const eng::Handle<eng::AudioSource>& source, float target);
  void Lower(const eng::Handle<eng::AudioSource>& source);
  void MenuMusicUp();
  void PlayMusicUp();
  bool WelcomeShown() const;
};

}  // namespace game
