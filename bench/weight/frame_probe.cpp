// Preloaded into an SDL program, this times it from outside, so the game is measured exactly as it ships.
// A frame lasts from the first look at the event queue to the end of the swap. After a warm-up it measures
// for a while, prints its figures as shell variables and closes the program.
//
//   PROBE_STARTED   when the program was launched, in seconds since 1970
//   PROBE_PRESS     "x,y": press there once, late in the warm-up
//   PROBE_MINIMISE  measure with the window minimised
//   PROBE_FIRST     only time the first frame, and close the program after it
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr double kPressAt = 8, kWarmUp = 10, kMeasured = 20;

double Now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <class Function>
Function* Original(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

class Probe {
 public:
  void BeginFrame() {
    if (frame_began_ == 0) frame_began_ = Now();
    if (first_frame_ == 0) return;
    const double age = Now() - first_frame_;
    if (stage_ == Stage::Opening && age > kPressAt) Press();
    if (stage_ == Stage::Pressed && age > kWarmUp) BeginMeasuring();
    if (stage_ == Stage::Measuring && age > kWarmUp + kMeasured) Report();
  }

  void EndFrame() {
    if (first_frame_ == 0) {
      first_frame_ = Now();
      if (std::getenv("PROBE_FIRST")) Report();
    }
    const double began = std::exchange(frame_began_, 0);
    if (stage_ == Stage::Measuring) milliseconds_.push_back((Now() - began) * 1000);
  }

 private:
  enum class Stage { Opening, Pressed, Measuring, Done };

  void Press() {
    stage_ = Stage::Pressed;
    SDL_Event event{};
    const char* place = std::getenv("PROBE_PRESS");
    if (!place || std::sscanf(place, "%d,%d", &event.button.x, &event.button.y) != 2) return;
    event.button.button = SDL_BUTTON_LEFT;
    for (const bool down : {true, false}) {
      event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&event);
    }
  }

  void BeginMeasuring() {
    stage_ = Stage::Measuring;
    processor_before_ = ProcessorSeconds();
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    if (std::getenv("PROBE_MINIMISE")) SDL_PushEvent(&event);
  }

  void Report() {
    stage_ = Stage::Done;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const char* started = std::getenv("PROBE_STARTED");
    std::printf("first=%.3f peak=%.0f busy=%.2f", started ? first_frame_ - std::strtod(started, nullptr) : 0,
                static_cast<double>(usage.ru_maxrss) / 1024,
                (ProcessorSeconds() - processor_before_) / kMeasured * 100);
    if (const std::size_t count = milliseconds_.size(); count > 0) {
      std::ranges::sort(milliseconds_);
      std::printf(" median=%.2f mean=%.2f slowest=%.2f", milliseconds_[count / 2],
                  std::reduce(milliseconds_.begin(), milliseconds_.end()) / static_cast<double>(count),
                  milliseconds_[count * 99 / 100]);
    }
    SDL_Event event{SDL_QUIT};
    SDL_PushEvent(&event);
  }

  Stage stage_ = Stage::Opening;
  double first_frame_ = 0, frame_began_ = 0, processor_before_ = 0;
  std::vector<double> milliseconds_;
};

Probe probe;

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
  static const auto original = Original<int(SDL_Event*)>("SDL_PollEvent");
  probe.BeginFrame();
  return original(event);
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto original = Original<void(SDL_Window*)>("SDL_GL_SwapWindow");
  original(window);
  glFinish();
  probe.EndFrame();
}
