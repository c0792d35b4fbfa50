// The decisions that lead to each of the five endings.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace velmora::autoplay {

struct Route {
  // Whether the route has any use for the project.
  bool Buys(int project) const;
  // The option, 0 to 2, of the choice that begins at this row; -1 leaves it to the player's whim.
  int OptionAt(int first_option) const;

  std::string_view Name;
  int Ending = 0;
  // A letter for each of the first nine stars: 'r' reaps, 's' is symbiosis, 't' the third way.
  std::string_view Sides;
  bool Flees = false;
  std::vector<int> BoldAt{};  // The choices, among those that matter, at which it takes the first option.
  std::vector<int> Spares{};  // The civilisations that it never strikes.
  int NeglectsShieldAt = 0;   // At this star it builds no more than the story demands.
  int CourtsReverts = 0;      // Until it has had so many, it leaves the first war ring without cover.
  double Hoards = 0;          // The energy that it wants to have held once before its last jump.
};

const std::array<Route, 5>& Routes();

// A project that settles a star's fate, or the voyage's.
bool IsDecision(int project);

}  // namespace velmora::autoplay
