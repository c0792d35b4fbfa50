/*
 * Turns each of five fixed routes into yes or no answers for a project and an option number for a
 * story choice. The routes are plain data in one table, built on first use and shared from then
 * on. StarDecidedBy maps a project number to a star, and both Buys and IsDecision rest on it, so
 * they agree on which projects are decisions.
 */
#include "tools/autoplay/route.h"

#include <algorithm>

#include "state/ids.h"
#include "story/scripts.h"

namespace velmora::autoplay {
namespace {

constexpr int kFlee = 65, kStand = 66, kThirdWay = 38;

// The project of each side follows the star's reaping project.
constexpr std::string_view kSideOrder = "rst";

// The star, from 0, whose big choice the project belongs to; -1 for any other project.
int StarDecidedBy(int project) {
  // A star's projects are found by their distance from its reaping project: 0 reaps and 1 is
  // symbiosis. A distance of 2 counts only for kThirdWay, as for other stars that number is an
  // ordinary project.
  for (int star = 0; star < std::ssize(kReapingProjects); ++star) {
    const int side = project - kReapingProjects[star];
    if (side == 0 || side == 1 || (side == 2 && project == kThirdWay)) return star;
  }
  return -1;
}

}  // namespace

const std::array<Route, 5>& Routes() {
  static const std::array<Route, 5> kRoutes{{
      {.Name = "ending-0", .Ending = 0, .Sides = "rsrsrsrss", .NeglectsShieldAt = 4, .CourtsReverts = 1},
      {.Name = "ending-1", .Ending = 1, .Sides = "sssstssss", .BoldAt = {1738}, .Spares = {4, 5, 6, 9}},
      {.Name = "ending-2", .Ending = 2, .Sides = "rrrrrrrrr", .BoldAt = {276, 2933}},
      {.Name = "ending-3", .Ending = 3, .Sides = "srsssrsrs", .Flees = true, .BoldAt = {747}},
      {.Name = "ending-4", .Ending = 4, .Sides = "rrsrssrrr", .Flees = true, .NeglectsShieldAt = 6},
  }};
  return kRoutes;
}

bool IsDecision(int project) { return project == kFlee || project == kStand || StarDecidedBy(project) >= 0; }

bool Route::Buys(int project) const {
  // A fleeing route buys 65 and refuses 66; any other route does the reverse.
  if (project == kFlee || project == kStand) return Flees == (project == kFlee);
  const int star = StarDecidedBy(project);
  // The distance picks a letter of "rst", so a project one above the reaping one needs an 's' at
  // that star. Sides must have a letter for every star in kReapingProjects, as the index goes
  // unchecked.
  if (star >= 0) return Sides[star] == kSideOrder[project - kReapingProjects[star]];
  return project != kAdvertProject;
}

// The row must be the first option of a choice in the script, because the search result is used
// without a test for the end. Where the first option sets a flag, a route that is not bold there
// must answer 1 to keep the flag unset.
int Route::OptionAt(int first_option) const {
  if (std::ranges::count(BoldAt, first_option) > 0) return 0;
  // The second option never sets a flag.
  const auto choice = std::ranges::find(script::Choices(), first_option, &script::Choice::FirstOption);
  return choice->Flags[0] ? 1 : -1;
}

}  // namespace velmora::autoplay
