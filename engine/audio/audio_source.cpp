/*
 * Drives one device voice from the component's settings. The voice is made by the first Play that
 * has a clip and reused after that; until then the other calls leave the device alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/template.h"

namespace engine {

void AudioSource::Read(const Settings& settings) {
  if (std::string name; settings.Read("Clip", name))
    Clip = LoadAsset<const AudioClip>("sounds", name + ".mp3");
  settings.Read("Volume", volume_);
  settings.Read("Loop", Loop);
  settings.Read("PlayOnEnable", play_on_enable_);
  settings.Read("Streamed", streamed_);
}

void AudioSource::WhenEnabled() {
  if (play_on_enable_) Play();
}

void AudioSource::Play() {
  if (!Clip) return Stop();
  // streamed_ counts only here, so it has to be read before the first Play.
  if (!voice_) voice_ = Machine().Audio.NewVoice(streamed_);
  voice_->SetVolume(volume_);
  voice_->Play(Clip, Loop);
}

void AudioSource::Pause() {
  if (voice_) voice_->SetPaused(true);
}

void AudioSource::Resume() {
  if (voice_) voice_->SetPaused(false);
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (voice_) voice_->SetVolume(volume_);
}

}  // namespace engine
