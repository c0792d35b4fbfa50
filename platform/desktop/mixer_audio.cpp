/*
 * Plays effects on mixer channels, one for each voice, and music on the mixer's single stream,
 * which the voices take from one another. Each voice lists itself with the device, so that Suspend
 * can reach them all. Volume, pause and suspension are only stored, and Apply then passes them to
 * the mixer.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace platform {
namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// The bytes are not copied, so the clip must outlive the reader.
SDL_RWops* Reader(const engine::AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Mp3.data(), static_cast<int>(clip.Mp3.size()));
}

void LogUnplayable(const engine::AudioClip& clip) {
  engine::LogError(clip.Name + " cannot be played: " + Mix_GetError());
}

}  // namespace

// Remembers volume and pause. By itself it is the silent voice.
class MixerAudio::MixerVoice : public engine::Voice {
 public:
  explicit MixerVoice(MixerAudio& device) : device_(device) { device_.voices_.push_back(this); }
  ~MixerVoice() override { std::erase(device_.voices_, this); }

  void Play(Clip /*clip*/, bool /*loop*/) override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
  void SetPaused(bool paused) final {
    paused_ = paused;
    Apply();
  }
  void SetVolume(float volume) final {
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    volume_ = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    Apply();
  }
  // Tells the mixer of volume and pause.
  virtual void Apply() {}

 protected:
  // Either reason is enough to hold a voice, so coming back from the background does not wake one
  // that was paused by itself.
  bool IsHeld() const { return paused_ || device_.is_suspended_; }

  MixerAudio& device_;
  int volume_ = MIX_MAX_VOLUME;
  bool paused_ = false;
};

// Has a channel to itself, and plays clips that were decoded whole.
class MixerAudio::EffectVoice final : public MixerVoice {
 public:
  explicit EffectVoice(MixerAudio& device) : MixerVoice(device), channel_(Mix_GroupAvailable(kUnowned)) {
    // No earlier voice has given a channel back, so one is added: with 8 channels the count
    // becomes 9 and the new one is number 8.
    if (channel_ < 0) channel_ = Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
    Mix_GroupChannel(channel_, kOwned);
  }
  ~EffectVoice() override {
    // Silenced before it is given back, or the next owner would get a channel that still plays.
    Stop();
    Mix_GroupChannel(channel_, kUnowned);
  }

  void Play(Clip clip, bool loop) override {
    Mix_Chunk* sound = device_.Decoded(*clip);
    if (!sound || Mix_PlayChannel(channel_, sound, loop ? -1 : 0) < 0) return LogUnplayable(*clip);
    // Ends an earlier pause and, through Apply, sets the volume. During a suspension the new sound
    // is held at once.
    SetPaused(false);
  }
  void Stop() override { Mix_HaltChannel(channel_); }
  // The mixer counts a paused channel as playing, hence the separate check.
  bool IsPlaying() const override { return !paused_ && Mix_Playing(channel_); }
  void Apply() override {
    Mix_Volume(channel_, volume_);
    (IsHeld() ? Mix_Pause : Mix_Resume)(channel_);
  }

 private:
  static constexpr int kOwned = 1, kUnowned = 2;  // The mixer's channel groups.
  int channel_;
};

class MixerAudio::MusicVoice final : public MixerVoice {
 public:
  using MixerVoice::MixerVoice;
  ~MusicVoice() override { Stop(); }

  void Play(Clip clip, bool loop) override {
    // The old piece is freed here, before clip_ lets go of the bytes it reads.
    music_.reset(Mix_LoadMUSType_RW(Reader(*clip), MUS_MP3, SDL_TRUE));
    clip_ = std::move(clip);
    // Must come before SetPaused, as Apply does nothing for a voice that is not the owner.
    device_.music_owner_ = this;
    Mix_VolumeMusic(volume_);
    // Here 1 means once, while for a channel 0 means no repeats.
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) return LogUnplayable(*clip_);
    SetPaused(false);
  }
  void Stop() override {
    music_.reset();  // Freeing it halts it.
    if (IsHeard()) device_.music_owner_ = nullptr;
  }
  bool IsPlaying() const override { return IsHeard() && !paused_ && Mix_PlayingMusic(); }
  void Apply() override {
    if (!IsHeard()) return;
    Mix_VolumeMusic(volume_);
    (IsHeld() ? Mix_PauseMusic : Mix_ResumeMusic)();
  }

 private:
  bool IsHeard() const { return device_.music_owner_ == this; }

  Clip clip_;  // The mixer reads its bytes as it plays.
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
};

MixerAudio::MixerAudio() {
  is_open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (!is_open_) engine::LogWarning(std::string("no sound device; playing without sound: ") + SDL_GetError());
}

MixerAudio::~MixerAudio() {
  // Decoded sounds must be freed while the mixer is still open.
  decoded_.clear();
  if (is_open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<engine::Voice> MixerAudio::NewVoice(bool streamed) {
  if (!is_open_) return std::make_unique<MixerVoice>(*this);
  if (streamed) return std::make_unique<MusicVoice>(*this);
  return std::make_unique<EffectVoice>(*this);
}

void MixerAudio::Suspend(bool suspended) {
  is_suspended_ = suspended;
  for (MixerVoice* voice : voices_) voice->Apply();
}

Mix_Chunk* MixerAudio::Decoded(const engine::AudioClip& clip) {
  // Clips are told apart by name alone: a second clip of the same name gets the first one's sound.
  // A failed decoding leaves null, so the next Play tries again.
  auto& sound = decoded_[clip.Name];
  if (!sound) sound.reset(Mix_LoadWAV_RW(Reader(clip), SDL_TRUE), Mix_FreeChunk);
  return sound.get();
}

}  // namespace platform
