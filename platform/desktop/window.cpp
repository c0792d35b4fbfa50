/*
 * Opens an SDL window with an OpenGL ES context and measures it in pixels and in the desktop's
 * units. The constructor starts the video subsystem, then makes the window, then the context. The
 * members are declared in that order, so they are released in reverse: context, window, subsystem.
 * A failure on the way throws and releases what was already made.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace

Window::Video::Video(Kind kind) {
  // The hints come before the subsystem starts, because that is when SDL picks its driver. The
  // override priority also beats a driver named in the environment.
  if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  // Without a display SDL falls back to drawing into nothing, which only suits one who asked for it.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // This also sees a driver named in the environment, so a user who asks for "dummy" there gets
  // it.
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted)) {
    // A destructor does not run for an object whose constructor throws, so the subsystem is shut
    // down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(glm::ivec2 size, Kind kind)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene brings its own.

  window_.reset(SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // Without a window the context stays null too, so one check covers both failures.
  if (!context_) Fail("this machine has no OpenGL ES 3");
  SDL_SetWindowMinimumSize(window_.get(), 180, 180);
  SDL_GL_SetSwapInterval(0);  // The frame loop keeps its own pace.
  SDL_StopTextInput();
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

engine::Vec2 Window::PixelsPerUnit() const {
  glm::ivec2 units{};
  SDL_GetWindowSize(window_.get(), &units.x, &units.y);
  // A window of 540 by 960 units with 1080 by 1920 pixels gives (2, 2).
  return engine::Vec2(PixelSize()) / engine::Vec2(units);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::SetLeastSize(glm::ivec2 size) { SDL_SetWindowMinimumSize(window_.get(), size.x, size.y); }

}  // namespace platform
