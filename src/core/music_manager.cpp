/*
 * Fades the menu and play music against each other and keeps the play layers in tune with the
 * stage's notes. FindLayers takes each source's volume from the scene as its target and mutes it;
 * from then on Step reads the game stage every frame and moves the volumes towards their targets
 * or down to silence. When play begins, the play layers' clips are chosen anew from the notes in
 * the world. Missing sources are tolerated throughout, since the helpers skip empty handles.
 */
#include "core/music_manager.h"

#include "core/data_names.h"
#include "core/game_sounds.h"
#include "core/manager_game.h"
#include "platform/anim/animator.h"
#include "platform/sound/sound_system.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

// The rise is slower than the fall: a layer with target 0.5 needs 2.5 seconds to come up but only
// half a second to go, so the old music is gone well before the new one is full.
constexpr float kRisePerSecond = 0.2f;
constexpr float kFallPerSecond = 1.0f;

eng::AudioSource* SourceAt(eng::GameObject& root, std::string_view path) {
  eng::GameObject* child = root.Find(path);
  auto* source = child ? child->GetComponent<eng::AudioSource>() : nullptr;
  if (!source) eng::LogWarning("MusicManager: no audio source at " + std::string(path));
  return source;
}

// A missing source counts as volume 0. FindLayers gives it target 0 too, so Step's test 0 >= 0
// treats it as fully raised and the menu fade can still finish.
float VolumeOf(const eng::Handle<eng::AudioSource>& source) { return source ? source->volume : 0.0f; }

void PlayOnce(const eng::Handle<eng::AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

void MusicManager::FindLayers() {
  instance_ = this;
  BG1S = SourceAt(object(), paths::kMenuLoop);
  BGPad1S = SourceAt(object(), paths::kMenuPad);
  BG2S = SourceAt(object(), paths::kPlayLoop);
  BGPad2S = SourceAt(object(), paths::kPlayPad);
  // The scene's clip names are remembered now because TunePlayToNotes may replace the clips later
  // and needs these to return to when there are no notes.
  if (BG2S) dataPlayLayers_.music = BG2S->CurrentClipName();
  if (BGPad2S) dataPlayLayers_.pad = BGPad2S->CurrentClipName();
  // The targets have to be read before the loop below mutes the sources. Read afterwards they
  // would all be 0, and Raise would leave the music silent.
  BG1V = VolumeOf(BG1S);
  BGPad1V = VolumeOf(BGPad1S);
  BG2V = VolumeOf(BG2S);
  BGPad2V = VolumeOf(BGPad2S);
  for (const auto* source : {&BG1S, &BGPad1S, &BG2S, &BGPad2S})
    if (*source) (*source)->SetVolume(0);
}

void MusicManager::OnFirstFrame() {
  const auto tagged = [this](std::string_view tag) -> eng::AudioSource* {
    eng::GameObject* holder = world().FindWithTag(tag);
    return holder ? holder->GetComponent<eng::AudioSource>() : nullptr;
  };
  selectM = tagged(tags::kSelectMuc);
  enterM = tagged(tags::kEnterMuc);
  exitM = tagged(tags::kExitMuc);
}

// The volume is tested before the step is added, so the last step may end slightly above the
// target, by at most one frame's rise: 0.004 for a frame of 0.02 seconds. Completion is therefore
// tested with >= in Step.
void MusicManager::Raise(const eng::Handle<eng::AudioSource>& source, float target) {
  if (source && source->volume < target)
    source->SetVolume(source->volume + kRisePerSecond * static_cast<float>(world().time().deltaTime));
}

void MusicManager::Lower(const eng::Handle<eng::AudioSource>& source) {
  if (source && source->volume > 0)
    source->SetVolume(source->volume - kFallPerSecond * static_cast<float>(world().time().deltaTime));
}

void MusicManager::MenuMusicUp() {
  Raise(BG1S, BG1V);
  Raise(BGPad1S, BGPad1V);
  Lower(BG2S);
  Lower(BGPad2S);
}

void MusicManager::PlayMusicUp() {
  Lower(BG1S);
  Lower(BGPad1S);
  Raise(BG2S, BG2V);
  Raise(BGPad2S, BGPad2V);
}

// True only while layer 0 of the menu panel's animator is in the welcome standby state. A missing
// UI, panel or animator counts as not shown.
bool MusicManager::WelcomeShown() const {
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* title = ui ? ui->GetpanelMenu() : nullptr;
  auto* animator = title ? title->GetComponent<eng::Animator>() : nullptr;
  return animator && animator->CurrentStateName(0) == states::kWelcomeStandby;
}

// Collects a note from each audio source whose clip name NoteMidi recognises; sources with other
// clips add nothing.
void MusicManager::TunePlayToNotes() {
  std::vector<int> notes;
  for (eng::AudioSource* source : world().FindAllOf<eng::AudioSource>())
    if (auto midi = NoteMidi(source->CurrentClipName())) notes.push_back(*midi);
  // No notes (an empty creator board): the layers the scene names. Notes that leave no tone
  // free of a semitone clash: silence rather than a clash.
  const MusicLayers layers = notes.empty() ? dataPlayLayers_ : PlayLayersFor(eng::Clips(), notes);
  // A layer that already plays the right clip is left alone, so its music does not jump back to
  // the start. An empty clip name stops the layer.
  for (auto [source, clip] : {std::pair{&BG2S, &layers.music}, std::pair{&BGPad2S, &layers.pad}}) {
    if (!*source) continue;
    if (clip->empty()) {
      (*source)->Stop();
    } else if ((*source)->CurrentClipName() != *clip || !(*source)->IsPlaying()) {
      (*source)->SetClip(*clip);
      (*source)->Play();
    }
  }
}

// Detects the moment play begins, not the state of playing: moving from LISTEN to START returns
// false, since both count as playing. Each call overwrites the remembered stage and creator flag,
// so it belongs in Step once a frame; a second call in the same frame would miss the change.
bool MusicManager::PlayBegins(GameStage stage) {
  const bool playing = stage == GameStage::LISTEN || stage == GameStage::START;
  const bool wasPlaying = lastStage_ == GameStage::LISTEN || lastStage_ == GameStage::START;
  const bool creatorOpen = world().ExistsTag(tags::kPanelCreator);
  const bool begins = (playing && !wasPlaying) || (creatorOpen && !creatorOpen_);
  lastStage_ = stage;
  creatorOpen_ = creatorOpen;
  return begins;
}

void MusicManager::Step() {
  ManagerGame* manager = ManagerGame::Instance();
  const GameStage stage = manager ? manager->GetGameStage() : GameStage::BEFORE;
  // This call also refreshes creatorOpen_, which the fade choice below reads, so it has to come
  // first.
  if (PlayBegins(stage)) TunePlayToNotes();
  // In MENU neither of the two fade functions runs, so this latch brings the menu music up. Once
  // set, it keeps raising both layers even if the welcome state ends, until both reach their
  // targets.
  if (stage == GameStage::MENU && WelcomeShown() && VolumeOf(BG1S) < BG1V) beginPlayBG = true;
  if (beginPlayBG) {
    Raise(BG1S, BG1V);
    Raise(BGPad1S, BGPad1V);
    if (VolumeOf(BG1S) >= BG1V && VolumeOf(BGPad1S) >= BGPad1V) beginPlayBG = false;
  }
  // With the creator open in LEVEL both fades act and the fall wins.
  if (stage == GameStage::LISTEN || stage == GameStage::START || creatorOpen_) PlayMusicUp();
  // When this runs together with PlayMusicUp, each audible layer below its target gains 0.2 and
  // loses 1 a second, a net fall of 0.8.
  if (stage == GameStage::LEVEL) MenuMusicUp();
}

void MusicManager::PlaySelectMuc() { PlayOnce(selectM); }
void MusicManager::PlayEnterMuc() { PlayOnce(enterM); }
void MusicManager::PlayExitMuc() { PlayOnce(exitM); }

RS_REGISTER_COMPONENT(MusicManager, "MusicManager") {
  t.Method("PlaySelectMuc", &MusicManager::PlaySelectMuc);
  t.Method("PlayEnterMuc", &MusicManager::PlayEnterMuc);
  t.Method("PlayExitMuc", &MusicManager::PlayExitMuc);
}

}  // namespace game
