#pragma once

#include <optional>

#include "engine/core/input.h"

union SDL_Event;

namespace platform {

// Nothing for an event that is not the player's input. SDL reports a finger as the left mouse button.
std::optional<engine::InputEvent> ToInputEvent(const SDL_Event& event, engine::Vec2 pixels_per_unit);

}  // namespace platform
