// Plays one clip at a time, and stops when it stops running.
//
//   <AudioSource Clip="Explosion_Robot" Volume="1" Loop="false" PlayOnEnable="true" Streamed="false"/>
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/platform/audio_device.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> Clip;
  bool Loop = false;

  void Play();  // From the start; without a clip the source falls silent.
  void Pause();
  void Resume();  // Only what was paused.
  void Stop();
  bool IsPlaying() const { return voice_ && voice_->IsPlaying(); }
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void Read(const Settings& settings) override;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

  std::unique_ptr<Voice> voice_;
  float volume_ = 1;
  bool play_on_enable_ = false, streamed_ = false;
};

}  // namespace engine
