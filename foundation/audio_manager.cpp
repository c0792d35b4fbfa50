/*
 * Plays music, the ending theme and sound effects through six sources, and applies the volumes
 * kept by GameManager. Init binds the sources, so it must run before anything is played. Mute and
 * volume meet in SetMusic and SetAudio, while IsPlayEnd holds SetMusic off around the ending
 * theme. Button clicks carry a volume of their own, which BtnClick lowers and OnUpdata restores
 * with time.
 */
#include "foundation/audio_manager.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "foundation/game_manager.h"
#include "foundation/res_manager.h"
#include "foundation/timer_manager.h"

namespace velmora {
namespace {

constexpr std::string_view SoundsPath = "Assets/GameData/Sounds/";
constexpr std::string_view Suffix = ".mp3";

float MusicVolume() { return GameManager::Instance().Volumes.MusicVolume(); }
float AudioVolume() { return GameManager::Instance().Volumes.AudioVolume(); }

// An empty name keeps the clip the source already holds. Loop is set on every call, so an earlier
// looping clip does not make the next one repeat.
void Play(engine::AudioSource& source, std::string_view clip_name, bool loop = false) {
  if (!clip_name.empty()) source.Clip = AudioManager::GetClip(clip_name);
  source.Loop = loop;
  source.Play();
}

// An index outside the list plays nothing.
void PlayOneOf(engine::AudioSource& source, int index, std::initializer_list<std::string_view> clip_names) {
  if (index >= 0 && index < std::ssize(clip_names)) Play(source, clip_names.begin()[index]);
}

engine::Tween Fade(engine::AudioSource& source, float volume) {
  return engine::TweenValue(
      &source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); },
      volume, 1);
}

}  // namespace

void AudioManager::Init(engine::Node& root) {
  // The list below follows the order of root's first six children; reordering either one alone
  // gives sources the wrong role.
  int child = 0;
  for (auto* source :
       {&Audio_BG, &Audio_Ending, &Audio_SoundEffect, &Audio_Project, &Audio_3D, &Audio_MainBtn}) {
    *source = &root.Child(child++).Require<engine::AudioSource>();
  }
  Audio_MainBtn->Clip = GetClip("Click_Center");
  Audio_Ending->Clip = GetClip("Music_BG_Ending");
  // Must come before SetMusic, which pauses the music when it is muted or its volume is 0; playing
  // afterwards would start it again.
  PlayBackgroundLoop();
  SetMusic(MusicVolume());
  SetAudio(AudioVolume());
}

void AudioManager::OnUpdata() {
  // Capped at exactly 1, which lets the next line compare for equality. From 0, recovery takes 5
  // seconds while IsCD is set and 20 otherwise.
  BtnVolume = std::min(BtnVolume + engine::FrameSeconds() * (IsCD ? 0.2f : 0.05f), 1.f);
  if (BtnVolume == 1) IsCD = false;
}

AudioManager::Clip AudioManager::GetClip(std::string_view clip_name) {
  return ResManager::Instance().LoadRes<engine::AudioClip>(
      std::string(SoundsPath).append(clip_name).append(Suffix));
}

void AudioManager::PlayBGM(std::string_view clip_name, bool on_end_call, bool is_loop) {
  Play(*Audio_BG, clip_name, is_loop);
  if (!on_end_call || !Audio_BG->Clip) return;
  After(Audio_BG->Clip->Seconds,
        [this] { PlayBGM("Music_" + std::to_string(engine::Dice().Range(1, 7)), true, false); });
}

void AudioManager::PlayBackgroundLoop() {
  PlayBGM("Music_BG_" + std::to_string(engine::Dice().Range(0, 2)), false, true);
}

void AudioManager::ChangeBGM(bool is_ending) {
  if (is_ending) {
    // Set before the fade and cleared only when the background music has faded back in, so
    // SetMusic cannot disturb the volumes in between.
    IsPlayEnd = true;
    Fade(*Audio_BG, 0).OnComplete([this] {
      StopBGM();
      Audio_Ending->Play();
      Fade(*Audio_Ending, MusicVolume());
    });
  } else {
    Fade(*Audio_Ending, 0).OnComplete([this] {
      Audio_Ending->Stop();
      PlayBackgroundLoop();
      Fade(*Audio_BG, MusicVolume()).OnComplete([this] { IsPlayEnd = false; });
    });
  }
}

void AudioManager::SetMusic(float value) {
  if (IsPlayEnd) return;
  Audio_BG->SetVolume(IsMute ? 0 : value);
  if (value == 0 || IsMute) {
    Audio_BG->Pause();
  } else {
    Audio_BG->Resume();
  }
}

void AudioManager::SetAudio(float value) {
  for (const auto& source : {Audio_SoundEffect, Audio_Project, Audio_3D}) {
    source->SetVolume(IsMute ? 0 : value);
    if (value == 0 || IsMute) source->Stop();
  }
}

void AudioManager::SetMute(bool is_mute) {
  // Set first, since both calls below read it; the stored volumes stay as they are for unmuting.
  IsMute = is_mute;
  SetMusic(MusicVolume());
  SetAudio(AudioVolume());
}

float AudioManager::EffectVolume() const { return IsMute ? 0 : AudioVolume(); }

void AudioManager::PlaySoundEffect(std::string_view clip_name, bool is_project) {
  Play(is_project ? *Audio_Project : *Audio_SoundEffect, clip_name);
}

void AudioManager::PlaySoundEffect(Clip clip) {
  if (clip) Audio_SoundEffect->Clip = std::move(clip);
  Play(*Audio_SoundEffect, "");
}

void AudioManager::Play3DEvent(std::string_view clip_name) { Play(*Audio_3D, clip_name); }

void AudioManager::ChangePage(int index, int build_type) {
  constexpr int kProjectsPage = 2;
  // Returns before the list is used, so the list's third entry only keeps Page_Centre at index 3.
  if (index == kProjectsPage) return SwitchBuildType(build_type);
  PlayOneOf(*Audio_SoundEffect, index, {"Page_Chat", "Page_View", "", "Page_Centre"});
}

void AudioManager::SwitchBuildType(int index) {
  PlayOneOf(*Audio_SoundEffect, index, {"List_Build", "List_Plan", "List_Upgrade"});
}

void AudioManager::ChangeSubPage(int index) {
  PlayOneOf(*Audio_SoundEffect, index, {"Page_Collect", "Page_Chat", "Page_StarMap"});
}

void AudioManager::BtnClick() {
  Audio_MainBtn->SetVolume(std::max(EffectVolume() * BtnVolume, 0.f));
  if (!IsCD) Audio_MainBtn->Play();
  // Starting from 1 with no time to recover, six clicks play, each softer, and leave -0.05, which
  // sets IsCD and silences the next. Clicks made meanwhile still lower the value, down to -1, and
  // so prolong the recovery.
  BtnVolume = std::clamp(BtnVolume - 0.175f, -1.f, 1.f);
  if (BtnVolume <= 0) IsCD = true;
}

}  // namespace velmora
