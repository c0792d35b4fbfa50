// The whole game on one platform. Destroying it drops the game without warning, as a killed process would;
// going to the background first is the caller's business.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/engine.h"

namespace velmora {

class Game {
 public:
  // Loads the scene and runs the first frame, which starts everything up. Throws when that fails.
  // Given the name of a debug scene, it loads that one instead.
  Game(engine::Platform platform, std::uint64_t seed, const std::string& debug_scene = "");

 private:
  engine::Engine engine_;
};

// Lets templates name every component of the game and the engine.
void RegisterComponents();

}  // namespace velmora
