// Plays all of the game's music and sounds through six sources, at the player's volumes.
// A source plays one clip at a time, so a new sound cuts off the one before it. An empty clip name
// plays the source's clip again.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

namespace velmora {

class AudioManager : public T_SingleTonBase<AudioManager> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // Takes the sources from the root's children 0 to 5 and starts the music.
  void Init(engine::Node& root);
  void OnUpdata();
  static Clip GetClip(std::string_view clip_name);

  // With `on_end_call`, an endless random playlist follows the clip.
  void PlayBGM(std::string_view clip_name, bool on_end_call, bool is_loop);
  void StopBGM() { Audio_BG->Stop(); }
  // Fades over to the ending theme, or back.
  void ChangeBGM(bool is_ending);

  void SetMusic(float value);  // Ignored while the ending theme has the stage.
  void SetAudio(float value);
  void SetMute(bool is_mute);
  // What a sound effect is to be played at: the player's setting, or 0 while muted.
  float EffectVolume() const;

  void PlaySoundEffect(std::string_view clip_name, bool is_project);
  void PlaySoundEffect(Clip clip);
  void Play3DEvent(std::string_view clip_name);
  void ChangePage(int index, int build_type);
  void SwitchBuildType(int index);
  void ChangeSubPage(int index);
  // The tap button grows quieter with fast tapping, falls silent for a while, and recovers.
  void BtnClick();

  engine::Handle<engine::AudioSource> Audio_BG, Audio_Ending, Audio_SoundEffect, Audio_Project, Audio_3D,
      Audio_MainBtn;
  float BtnVolume = 1;     // The tap sound's factor, from -1 to 1.
  bool IsCD = false;       // The tap sound is cooling down.
  bool IsPlayEnd = false;  // The ending theme has the stage.
  bool IsMute = false;

 private:
  void PlayBackgroundLoop();
};

}  // namespace velmora
