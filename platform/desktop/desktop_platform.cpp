/*
 * Runs the game's frames on the main loop and passes SDL's events on to it. Each pass handles the
 * waiting events, settles whether the game is in the background, and then, unless the window is
 * minimised, updates, draws and presents one frame. The flags that Handle sets take effect in
 * UpdatePresence, which therefore runs after the events and before the frame.
 */
#include "platform/desktop/desktop_platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "platform/desktop/input_events.h"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;
using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

// After a hitch the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestFrame{1.0 / 3};
// While minimised, the loop still comes round about four times a second, so that UpdatePresence
// keeps running.
constexpr int kBackgroundWakeMilliseconds = 250;

}  // namespace

// Members are made in the order of their declaration, so a folder held by another game throws
// before a window opens.
DesktopPlatform::DesktopPlatform(engine::DeviceInfo device, glm::ivec2 window_size,
                                 glm::ivec2 least_window_size, Translator text)
    : device_(std::move(device)),
      lock_(device_.DataFolder),
      window_(window_size, Window::Kind::OnScreen),
      phone_("Velmora", device_.DataFolder, std::move(text)) {
  window_.SetLeastSize(least_window_size);
}

void DesktopPlatform::Run() {
  engine::Engine& game = engine::Current();
  Overlay& overlay = game.Use<Overlay>();
  renderer_.emplace(window_);
  Moment last_frame = std::chrono::steady_clock::now(), next_frame = last_frame;
  while (!game.IsQuitting()) {
    // With a null pointer SDL leaves the event in the queue, where the loop below finds it.
    if (minimised_) SDL_WaitEventTimeout(nullptr, kBackgroundWakeMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    UpdatePresence();

    const Moment now = std::chrono::steady_clock::now();
    // The moment is stored even when no frame follows, so time spent minimised is not handed to
    // the game later. A hitch of 2 seconds counts as a third of one.
    const Seconds elapsed = std::min(now - std::exchange(last_frame, now), kLongestFrame);
    if (minimised_) continue;
    game.Frame(static_cast<float>(elapsed.count()));
    engine::Guarded([&] { overlay.Update(static_cast<float>(elapsed.count())); });
    engine::Guarded([&] { renderer_->Draw(); });
    window_.Present();

    // A frame that came late is not made up for.
    next_frame =
        std::max<Moment>(next_frame + Seconds(1.0 / game.TargetFrameRate), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next_frame);
  }
  // The game is quitting by now, which counts as background, so it is sent there once more before
  // the loop's end.
  UpdatePresence();
  // The renderer needs the window's context and has to go while the window still stands.
  renderer_.reset();
}

void DesktopPlatform::Handle(const SDL_Event& event) {
  engine::Engine& game = engine::Current();
  // SDL turns SIGINT and SIGTERM into this event too.
  if (event.type == SDL_QUIT) return game.Quit();
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
      // Losing the focus does not pause the game; only the phone is told.
      case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
      default: break;
    }
    return;
  }
  std::optional<engine::InputEvent> input = ToInputEvent(event, window_.PixelsPerUnit());
  if (!input) return;
  // While the overlay is up it takes all input, and the game sees none of it.
  if (Overlay& overlay = game.Use<Overlay>(); overlay.IsUp()) {
    engine::Guarded([&] { overlay.Feed(*input); });
  } else {
    game.Post(std::move(*input));
  }
}

void DesktopPlatform::UpdatePresence() {
  engine::Engine& game = engine::Current();
  const bool in_background = minimised_ || game.IsQuitting() || game.Use<Overlay>().SendsGameToBackground();
  // The sound is switched only when the new state differs from the game's own.
  if (in_background != game.IsPaused()) audio_.Suspend(in_background);
  clock_.SetDozing(in_background);
  phone_.SetPresence(in_background, focused_);
}

void DesktopPlatform::KeepAwake() { SDL_DisableScreenSaver(); }

void DesktopPlatform::BeginTextInput(engine::Vec2 corner, engine::Vec2 size) {
  // The engine counts in pixels and SDL in window units: at 2 pixels per unit, 300 becomes 150.
  const glm::ivec2 at(corner / window_.PixelsPerUnit()), extent(size / window_.PixelsPerUnit());
  const SDL_Rect field{at.x, at.y, extent.x, extent.y};
  SDL_SetTextInputRect(&field);
  SDL_StartTextInput();
}

void DesktopPlatform::EndTextInput() { SDL_StopTextInput(); }

}  // namespace platform
