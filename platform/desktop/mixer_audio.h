// Sound through SDL2_mixer. Without a sound device its voices are silent. It must outlive them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio_device.h"

struct Mix_Chunk;

namespace platform {

class MixerAudio : public engine::AudioDevice {
 public:
  MixerAudio();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  std::unique_ptr<engine::Voice> NewVoice(bool streamed) override;
  // Holds all sound while the game is in the background, and goes on from there.
  void Suspend(bool suspended);

 private:
  class MixerVoice;
  class EffectVoice;
  class MusicVoice;

  Mix_Chunk* Decoded(const engine::AudioClip& clip);

  bool is_open_ = false, is_suspended_ = false;
  std::vector<MixerVoice*> voices_;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded_;
  const MusicVoice* music_owner_ = nullptr;  // The mixer streams one piece at a time.
};

}  // namespace platform
