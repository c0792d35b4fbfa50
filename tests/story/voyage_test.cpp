// Whole voyages on the real tables, by the rules alone.
#include "tests/support/rules_test.h"
#include "tests/support/rules_voyager.h"

namespace velmora {
namespace {

using testing_support::RulesVoyager;

// Declined and FirstOptions are handed to the voyager as they are. FirstOptions has a default so
// that a route can leave it out.
struct Route {
  int Ending;
  std::set<int> Declined;
  std::set<int> FirstOptions = {};
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter.
void PrintTo(const Route& route, std::ostream* out) { *out << "ending " << route.Ending; }

class Voyage : public RulesTest, public testing::WithParamInterface<Route> {};

TEST_P(Voyage, ReachesItsEndingThroughReopeningARevertAndASecondRound) {
  RulesVoyager player{*this, GetParam().Declined, GetParam().FirstOptions};
  // Fifteen stops, from row 100 to 2900, each with a save and 30 seconds away. The revert then
  // goes back to row 2575, and the first full round is played from there.
  for (int row = 100; row <= 2900; row += 200) {
    ASSERT_TRUE(player.PlayTo(row)) << "stalled at row " << Data().CurChatIndex;
    SaveAndReopen(30);
  }
  Game().ReadRevertData();
  ASSERT_EQ(Data().CurChatIndex, 2575);

  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(player.PlayToEnd()) << "stalled at row " << Data().CurChatIndex;
    EXPECT_EQ(Game().CurEndCreditIndex, GetParam().Ending);
    EXPECT_EQ(Data().CurStarMapProgress, kLastStar);
    EXPECT_TRUE(std::ranges::is_sorted(Ids(Game().CurChatItemInfo)));
    // Cleared so that the second round cannot pass on the ending of the first.
    Game().CurEndCreditIndex = -1;
    NewRound();
  }
}

// Each route is named after its ending, such as "Ending0". GoogleTest needs unique names, so no
// two routes may share an ending.
INSTANTIATE_TEST_SUITE_P(Endings, Voyage,
                         testing::Values(Route{0, {8, 14, 20, 28, 36, 43, 51, 57, 62, 65}, {276, 2933}},
                                         Route{1, {7, 13, 19, 27, 36, 37, 43, 51, 57, 62, 65}, {1738}},
                                         Route{2, {8, 14, 20, 28, 37, 38, 44, 52, 58, 63, 65}},
                                         Route{3, {7, 13, 19, 27, 36, 43, 52, 58, 63, 66}, {747}},
                                         Route{4, {8, 14, 20, 28, 37, 38, 44, 51, 57, 62, 66}}),
                         [](const auto& route) { return "Ending" + std::to_string(route.param.Ending); });

}  // namespace
}  // namespace velmora
