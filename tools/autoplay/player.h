// Plays the game as an attentive person does, who never watches an advert. It reads the game's state to
// decide, and acts only through the finger and by putting the game in the background.
#pragma once

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"
#include "tools/autoplay/budget.h"
#include "tools/autoplay/sitting.h"

namespace velmora::autoplay {

// The story makes no progress. The message says where and why.
struct Stalled : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Plan {
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  int UntilRow = std::numeric_limits<int>::max();
  std::function<bool()> Until{};  // Asked between turns.
  double Seconds = kNever;        // Of play.
  double ReopenEvery = kNever;
  int Language = -1;  // The save's, unless given.
  bool Idle = false;  // Presses nothing.
};

class Player {
 public:
  Player(Sitting& sitting, const Route& route, std::uint64_t seed)
      : sitting_(sitting), hands_(sitting.Hand), route_(route), whim_(seed) {}

  // Plays until the plan says to stop, or through an ending and into the new round.
  // Answers the ending reached, or -1.
  int Play(const Plan& plan);

 private:
  void TakeTurn(const Plan& plan);
  bool Read();
  void Pursue(const Wish& wish);
  void WaitFor(double energy);
  void WatchTheEnding();
  void CheckProgress();

  Sitting& sitting_;
  Hands hands_;
  const Route& route_;
  engine::Random whim_;

  int ending_ = -1;
  double missile_lands_at_ = 0;
  int last_row_ = -1;
  double last_progress_at_ = 0;
  int failures_ = 0;  // Turns in a row that ended out of reach.
  std::string doing_, last_failure_;
};

}  // namespace velmora::autoplay
