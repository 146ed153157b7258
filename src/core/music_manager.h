#pragma once
#include "core/game_sounds.h"
#include "core/game_stage.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/sound/audio_source.h"

namespace game {

// The background music: the menu layer "BG1" with its pad "BG1/Pad1" and the play layer "BG2"
// with its pad "BG2/Pad2", children of this object, faded by the game stage (up by 0.2 a
// second, down by 1 a second); and the three menu sounds, found by the tags "SelectMuc",
// "EnterMuc" and "ExitMuc". Clips, looping and the target volumes are scene data. Whenever play
// begins (a stage's LISTEN or START, the creator opening) the play layers take the key of the
// notes in the world, so no pad tone sits a semitone from a note the player hears.
class MusicManager : public eng::Component {
 public:
  static MusicManager* Instance() { return instance_.get(); }

  eng::Handle<eng::AudioSource> BG1S, BGPad1S, BG2S, BGPad2S;
  float BG1V = 0, BGPad1V = 0, BG2V = 0, BGPad2V = 0;  // target volumes, as the data gives them
  bool beginPlayBG = false;  // the menu music is being faded up to its targets
  eng::Handle<eng::AudioSource> selectM, enterM, exitM;

  void OnCreate() override { FindLayers(); }
  // Retunes the play layers to the notes of the world's sound sources.
  void TunePlayToNotes();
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
  bool PlayBegins(GameStage stage);

  MusicLayers dataPlayLayers_;  // the play layers' clips as the scene names them
  GameStage lastStage_ = GameStage::BEFORE;
  bool creatorOpen_ = false;  // as of this frame
};

}  // namespace game
