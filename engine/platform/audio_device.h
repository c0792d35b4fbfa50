// Sound output. A device without a speaker still hands out voices.
#pragma once

#include <memory>

namespace engine {

struct AudioClip;

// Plays one clip at a time, and falls silent when destroyed.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void Play(std::shared_ptr<const AudioClip> clip, bool loop) = 0;  // From its start.
  virtual void SetPaused(bool paused) = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(float volume) = 0;
  virtual bool IsPlaying() const = 0;  // Not while paused.
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // A streamed voice decodes as it plays, which suits music. Only the one that began last is heard.
  virtual std::unique_ptr<Voice> NewVoice(bool streamed) = 0;
};

}  // namespace engine
