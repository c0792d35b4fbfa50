// An audio device that makes no sound and notes what it was asked to play.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/audio_device.h"
#include "engine/platform/clock.h"

namespace platform {

class RecordingAudio : public engine::AudioDevice {
 public:
  struct Sound {
    std::string Name;
    float Volume = 1;
    bool Loop = false;
  };

  explicit RecordingAudio(const engine::Clock& clock) : clock_(clock) {}
  std::unique_ptr<engine::Voice> NewVoice(bool streamed) override;

  std::vector<Sound> Played;  // Oldest first.

 private:
  class RecordingVoice;
  const engine::Clock& clock_;
};

}  // namespace platform
