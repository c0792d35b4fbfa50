// A machine with no window, no sound card and no clock but the one that is wound by hand. It outlives the
// games that run on it, so one can be closed and the next finds its files.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/memory_files.h"
#include "platform/headless/phone/headless_phone.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/settable_entropy.h"

namespace platform {

class HeadlessDisplay : public engine::Display {
 public:
  glm::ivec2 Size() const override { return Pixels; }
  engine::Picture Capture() override;
  void KeepAwake() override { IsKeptAwake = true; }
  void Vibrate() override { ++Vibrations; }
  void BeginTextInput(engine::Vec2 /*corner*/, engine::Vec2 /*size*/) override { IsTyping = true; }
  void EndTextInput() override { IsTyping = false; }

  glm::ivec2 Pixels{540, 960};
  std::function<engine::Picture()> Painter;  // A real renderer, if there is one; else captures are grey.
  int Vibrations = 0;
  bool IsKeptAwake = false, IsTyping = false;
};

struct HeadlessPlatform {
  static constexpr float kFrameSeconds = 1.f / 45;

  engine::Platform Services() { return {Time, Disk, Audio, Screen, Phone, Chance, Device}; }

  // Lets the time of one frame pass, then runs that frame of the current engine.
  void Frame(float seconds = kFrameSeconds);
  void Run(double seconds, float frame_seconds = kFrameSeconds);

  ManualClock Time;
  MemoryFiles Disk;
  RecordingAudio Audio{Time};
  HeadlessDisplay Screen;
  HeadlessPhone Phone;
  SettableEntropy Chance;
  engine::DeviceInfo Device{AssetFolder(), "/headless/data", "/headless/cache", "0.0.0"};
};

}  // namespace platform
