/*
 * Notes each sound that a voice plays and works out from the device's clock when it would end, so
 * sounds finish as that clock moves. Voices refer to their device, which must outlive them.
 */
#include "platform/headless/recording_audio.h"

#include <limits>

#include "engine/audio/audio_clip.h"

namespace platform {

class RecordingAudio::RecordingVoice : public engine::Voice {
 public:
  explicit RecordingVoice(RecordingAudio& device) : device_(device) {}

  void Play(std::shared_ptr<const engine::AudioClip> clip, bool loop) override {
    // The volume is the one at the start; a later SetVolume does not change the note.
    device_.Played.push_back({clip->Name, volume_, loop});
    // A loop never reaches its end, so it takes Stop or another Play to end it.
    ends_at_ = loop ? std::numeric_limits<double>::infinity() : device_.clock_.UtcSeconds() + clip->Seconds;
    paused_ = false;
  }
  void SetPaused(bool paused) override { paused_ = paused; }
  void Stop() override { ends_at_ = 0; }
  void SetVolume(float volume) override { volume_ = volume; }
  bool IsPlaying() const override { return !paused_ && device_.clock_.UtcSeconds() < ends_at_; }

 private:
  RecordingAudio& device_;
  double ends_at_ = 0;
  float volume_ = 1;
  bool paused_ = false;
};

std::unique_ptr<engine::Voice> RecordingAudio::NewVoice(bool /*streamed*/) {
  return std::make_unique<RecordingVoice>(*this);
}

}  // namespace platform
