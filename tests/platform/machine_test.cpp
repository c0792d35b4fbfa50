// The desktop's clock, sound, files and environment.
#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "foundation/timer_manager.h"
#include "platform/desktop/device.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/system_entropy.h"
#include "tests/support/engine_test.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TimerThreads, TasksComeDueOnTheWorkerAndRunOnTheMainThread) {
  HeadlessPlatform headless;
  SystemClock clock;
  const engine::Engine game(
      {clock, headless.Disk, headless.Audio, headless.Screen, headless.Phone, headless.Chance}, 1);
  auto& timers = velmora::TimerManager::Instance();
  timers.Init(1);

  int runs = 0;
  // The thread's id is taken here, on the test's own thread, and compared in each run. As the
  // callbacks stay on that thread, runs can be a plain int.
  const auto count = [&, main_thread = std::this_thread::get_id()] {
    EXPECT_EQ(std::this_thread::get_id(), main_thread);
    ++runs;
  };
  // 20 tasks of 5 runs each make the 100 runs that the loop below waits for; the check after it
  // catches any beyond them.
  for (int i = 0; i < 20; ++i) timers.RegistTimeTask(std::make_shared<velmora::TimeTask>(0.002, count, 5));
  while (runs < 100) {
    // Registers and cancels a task on every pass, so that the list changes while the worker is
    // ticking. The 60 s delay keeps the task from coming due first.
    timers.LogoutTimeTask(velmora::After(60, [] { ADD_FAILURE() << "a cancelled task ran"; }));
    timers.TimerUpdata();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_EQ(runs, 100);
}

TEST(SystemEntropy, NoTwoSourcesDrawAlike) {
  SystemEntropy first, second;
  EXPECT_NE(first.Draw(), second.Draw());
}

using Mixer = EngineTest;

TEST_F(Mixer, PlaysPausesAndStopsEveryClip) {
  // SDL reads this hint when its audio starts, so it is set before the device is made. Override
  // priority beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  MixerAudio device;
  const auto names = engine::Current().Use<engine::Assets>().Open("sounds").AssetNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto voice = device.NewVoice(name.starts_with("Music_"));
    voice->Play(engine::LoadAsset<const engine::AudioClip>("sounds", name), true);
    EXPECT_TRUE(voice->IsPlaying()) << name;
    voice->SetPaused(true);
    EXPECT_FALSE(voice->IsPlaying()) << name;
    // Resumed before the stop, or the last check would pass merely because the voice was still
    // paused.
    voice->SetPaused(false);
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying()) << name;
  }
}

TEST_F(Mixer, IsSilentWithoutASoundDevice) {
  // SDL has no driver of this name, so no sound can be opened; making the device, making a voice
  // and playing must still go through without throwing.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
  MixerAudio device;
  const auto voice = device.NewVoice(false);
  voice->Play(engine::LoadAsset<const engine::AudioClip>("sounds", "Click_Center.mp3"), true);
  EXPECT_FALSE(voice->IsPlaying());
}

TEST(DiskFiles, ReplacesAFileOrLeavesItWhole) {
  const ScratchFolder scratch;
  const std::string path = scratch.Path + "/新 folder/save.json";
  DiskFiles disk;
  disk.Replace(path, "old");
  disk.Append(path, "er");
  // Replace is expected to write beside the file first, under this name. Every write to /dev/full
  // fails as if the disk were full, so the old content, "old" plus "er", has to survive.
  std::filesystem::create_symlink("/dev/full", path + ".new");
  EXPECT_THAT([&] { disk.Replace(path, "new"); }, ThrowsMessage<engine::FileError>(HasSubstr("save.json")));
  EXPECT_EQ(disk.Read(path), "older");
}

TEST(FolderLock, AdmitsOneGameAtATime) {
  const ScratchFolder scratch;
  {
    const FolderLock first(scratch.Path);
    EXPECT_THAT([&] { FolderLock{scratch.Path}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  // The first lock ended with the block above, so the same folder can be locked again.
  EXPECT_NO_THROW(FolderLock{scratch.Path});
}

TEST(Device, TakesItsLanguageFromTheLocale) {
  using enum engine::SystemLanguage;
  // A script outranks the region, as in zh_Hans_HK, an encoding after the dot changes nothing, and
  // a region without zh in front, as in en_HK, does not make the language Chinese.
  const std::pair<const char*, engine::SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                                  {"zh", ChineseSimplified},
                                                                  {"zh_Hans_HK", ChineseSimplified},
                                                                  {"zh_TW", ChineseTraditional},
                                                                  {"zh_HK.Big5", ChineseTraditional},
                                                                  {"en_HK", Other},
                                                                  {"", Other}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace platform
