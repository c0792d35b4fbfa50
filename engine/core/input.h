// What the player does, as the platform reports it. Mouse and touch are the same one pointer.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

enum class Key { None, Escape, Enter, Backspace, Delete, Left, Right, Home, End };

struct InputEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    Text,         // Finished text from the keyboard or the input method.
    Composition,  // The input method's unfinished text, which replaces the one before.
  };

  Type Kind = Type::PointerMove;
  Vec2 Position{};      // Pixels from the screen's top left corner.
  Vec2 WheelNotches{};  // Positive y is away from the player: towards the top of a list.
  Key Pressed = Key::None;
  std::string Text{};
};

}  // namespace engine
