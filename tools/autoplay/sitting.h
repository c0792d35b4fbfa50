// The game, open on the headless platform, with a finger on it and a journal beside it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/game.h"
#include "engine/core/date_time.h"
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
  // The game's clock runs ahead of the real one by all the play and absence made up here. This moves every
  // moment in the saves by one amount, so that the last one the game wrote is `now`: a save opened in the
  // game counts an absence from then, and every wait in it is as far along as it was. Run no frame after
  // it, or the game saves on its own clock again.
  void BringSavesTo(engine::DateTime now);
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
