// A fixture for the whole game on the headless platform. It is not open until Open().
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/log_watch.h"

class GameTest : public testing::Test, public platform::HeadlessPlatform {
 protected:
  // Starts the game from its files; one that is open is dropped first, without warning.
  void Open(std::uint64_t seed = 1) {
    Drop();
    game_.emplace(Services(), seed);
  }
  void Drop() { game_.reset(); }
  // Sets the switches of the start-up object, as the scene's author would, for the games opened after:
  // attributes such as `IsOpenAdv="false"`.
  void SetSwitches(const std::string& attributes);

  // Goes to the background, stays away, and comes back.
  void StayAway(double seconds) {
    engine::Current().SetPaused(true);
    Time.Jump(seconds);
    engine::Current().SetPaused(false);
  }

  // testing::Test has a Run of its own.
  using HeadlessPlatform::Run;

 private:
  std::optional<velmora::Game> game_;
};
