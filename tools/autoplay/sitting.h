// The game, open on the headless platform, with a finger on it and a journal beside it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "tools/autoplay/finger.h"
#include "tools/autoplay/journal.h"

namespace velmora::autoplay {

class Sitting {
 public:
  // Opens the game from the machine's files, with the clock at the moment of the save, if there is one.
  Sitting(platform::HeadlessPlatform& machine, std::uint64_t seed);

  // Lets time pass in as few frames as the scene allows: a battle runs at the real frame rate.
  void Pass(float seconds);
  void StayAway(double seconds);
  // Plays on to the calendar's next day, when the game saves by itself.
  void AwaitSave();
  // Drops the game without warning and starts it again.
  void Reopen();

  Finger Hand;
  Journal Log;

 private:
  platform::HeadlessPlatform& machine_;
  std::uint64_t seed_;
  std::optional<Game> game_;
};

}  // namespace velmora::autoplay
