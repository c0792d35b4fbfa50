// The game's machine on a Linux desktop, and the loop that runs its frames. Minimising the window is going
// to the background, and so is sharing; closing it, SIGINT and SIGTERM go there and then end the loop.
#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/gl/frame_renderer.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/phone/desktop_phone.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/system_entropy.h"
#include "platform/desktop/window.h"
#include "platform/posix/disk_files.h"

union SDL_Event;

namespace platform {

class DesktopPlatform : private engine::Display {
 public:
  // Throws one clear line when the game cannot run here.
  DesktopPlatform(engine::DeviceInfo device, glm::ivec2 window_size, glm::ivec2 least_window_size,
                  Translator text);

  engine::Platform Services() { return {clock_, files_, audio_, *this, phone_, entropy_, device_}; }

  // Runs the current engine's frames at its target rate until it quits.
  void Run();

 private:
  glm::ivec2 Size() const override { return window_.PixelSize(); }
  engine::Picture Capture() override { return renderer_.value().Capture(); }
  void KeepAwake() override;
  void Vibrate() override {}  // A desktop has nothing to shake.
  void BeginTextInput(engine::Vec2 corner, engine::Vec2 size) override;
  void EndTextInput() override;

  void Handle(const SDL_Event& event);
  // Tells the game and the phone where the game now stands.
  void UpdatePresence();

  engine::DeviceInfo device_;
  FolderLock lock_;
  SystemClock clock_;
  DiskFiles files_;
  Window window_;
  MixerAudio audio_;
  DesktopPhone phone_;
  SystemEntropy entropy_;
  bool minimised_ = false, focused_ = true;
  std::optional<FrameRenderer> renderer_;  // While Run lasts.
};

}  // namespace platform
