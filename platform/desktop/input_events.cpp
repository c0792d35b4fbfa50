/*
 * Translates one SDL event at a time into the engine's own and keeps no state. Pointer positions
 * are scaled on the way, and whatever has no counterpart comes back as nothing. Typed characters
 * arrive as text events, not as key presses.
 */
#include "platform/desktop/input_events.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::InputEvent;
using engine::Key;
using Type = InputEvent::Type;

Key ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // Letters and digits end here, and ToInputEvent then drops the key press.
    default: return Key::None;
  }
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, engine::Vec2 pixels_per_unit) {
  // With 2 pixels per unit, (100, 50) becomes (200, 100). The wheel's own movement is not scaled.
  const auto at = [&](int x, int y) { return engine::Vec2(x, y) * pixels_per_unit; };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                        at(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION: return InputEvent{Type::PointerMove, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Type::Wheel,
                        at(event.wheel.mouseX, event.wheel.mouseY),
                        {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN: {
      const Key key = ToKey(event.key.keysym.sym);
      // Other keys may repeat while held, so Backspace goes on deleting, but a held Escape counts
      // once.
      if (key == Key::None || (key == Key::Escape && event.key.repeat)) return std::nullopt;
      return InputEvent{.Kind = Type::KeyDown, .Pressed = key};
    }
    case SDL_TEXTINPUT: return InputEvent{.Kind = Type::Text, .Text = event.text.text};
    // Text still being composed in an input method, which may yet change. The finished text comes
    // as SDL_TEXTINPUT.
    case SDL_TEXTEDITING: return InputEvent{.Kind = Type::Composition, .Text = event.edit.text};
    default: return std::nullopt;
  }
}

}  // namespace platform
