// A resizable window whose OpenGL ES 3 context is current for as long as it lives.
#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace platform {

class Window {
 public:
  enum class Kind {
    OnScreen,
    Offscreen,  // Needs no display: for pictures in tests and benchmarks.
  };

  // Throws one clear line when there is no display or no OpenGL ES 3.
  Window(glm::ivec2 size, Kind kind);

  glm::ivec2 PixelSize() const;
  // The desktop reports the pointer in its own units, which on a dense screen are several pixels each.
  engine::Vec2 PixelsPerUnit() const;
  void Present();
  // The desktop's user cannot make it smaller than this, in the desktop's units.
  void SetLeastSize(glm::ivec2 size);

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace platform
