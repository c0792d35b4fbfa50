// What an attentive player saves up for next. It only reads the game.
#pragma once

#include <optional>
#include <string>

#include "tools/autoplay/hands.h"
#include "tools/autoplay/route.h"

namespace velmora::autoplay {

struct Wish {
  enum class Kind { Purchase, Missile, Strike };

  Kind What = Kind::Purchase;
  Shelf On = Shelf::Facilities;
  int Id = 0;  // Of the row, or of the civilisation to strike.
  double Cost = 0;
  double Gain = 0;  // Energy per second.

  std::string ToString() const;
};

// What the story or the danger of the moment asks for, unless an investment brings it sooner or soon pays
// for itself.
std::optional<Wish> NextWish(const Route& route);

// A player cranks for as long as that makes a difference.
bool IsCrankingWorthIt();
double IncomePerSecond();

}  // namespace velmora::autoplay
