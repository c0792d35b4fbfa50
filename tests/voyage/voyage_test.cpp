// The whole game, played from the first tap to the credits by the autoplayer.
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "state/save_files.h"
#include "tests/support/long_form.h"
#include "tools/autoplay/player.h"
#include "tools/autoplay/reading.h"

namespace velmora::autoplay {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing_support::Rounds;

constexpr double kMinute = 60;

// Members are built in the order of their declaration, so Seed and Machine must stay above Game,
// which is built from them. Each Play puts a new Player on the same Game, so a second call carries
// on where the first stopped.
struct Voyager {
  explicit Voyager(std::uint64_t seed) : Seed(seed) {}
  int Play(const Route& route, const Plan& plan = {}) { return Player(Game, route, Seed).Play(plan); }

  std::uint64_t Seed;
  platform::HeadlessPlatform Machine;
  Sitting Game{Machine, Seed};
};

class EachRoute : public testing::TestWithParam<int> {};

TEST_P(EachRoute, EndsAsItShouldAtAGoodPace) {
  const Route& route = Routes()[GetParam()];
  Voyager voyager(GetParam() + 1);
  ASSERT_EQ(voyager.Play(route), route.Ending);
  EXPECT_EQ(Record().CurRound, 2);
  EXPECT_EQ(voyager.Machine.Phone.Sdk().VideosShown, 0);

  const Journal& log = voyager.Game.Log;
  EXPECT_EQ(log.Reverts, route.CourtsReverts);
  EXPECT_LE(log.FirstFacilityAt, kMinute);
  EXPECT_THAT(log.LaunchAt, AllOf(Ge(4 * kMinute), Le(8 * kMinute)));
  EXPECT_EQ(log.Facilities.size(), 21u);
  EXPECT_EQ(log.Upgrades.size(), 53u);
  // Only decisions are compared, and both ways: a route must have bought each one it wants and
  // none that it refuses.
  for (int project = 0; project < std::ssize(State().AllPlanItemInfo); ++project) {
    if (!IsDecision(project)) continue;
    EXPECT_EQ(log.Projects.contains(project), route.Buys(project)) << "project " << project;
  }
  for (int star = 1; star < kLastStar; ++star) {
    SCOPED_TRACE(testing::Message() << "star " << star);
    const Journal::Stay& stay = log.Stays[star];
    // A route whose NeglectsShieldAt is 0 must keep its shield at each star checked, because they
    // start at 1.
    EXPECT_EQ(stay.LostShield, star == route.NeglectsShieldAt);
    // The pace is promised to a player who is not out for trouble.
    if (stay.LostShield || (star == kFirstWarStar && route.CourtsReverts > 0)) continue;
    EXPECT_THAT(stay.PlaySeconds, AllOf(Ge(25 * kMinute), Le(120 * kMinute)));
    EXPECT_LT(stay.LongestLull, 10 * kMinute) << "at row " << stay.LullRow;
  }
}

INSTANTIATE_TEST_SUITE_P(Voyage, EachRoute, testing::Range(0, 5));

// A revert takes the crew back to the checkpoint at the seventh star. Whatever a route held there, it must
// still beat the great enemy before its covers run out, and go on to its own ending.
class FromTheCheckpoint : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FromTheCheckpoint, EachRouteEndsAfterARevert) {
  const auto [index, seed] = GetParam();
  Route route = Routes()[index];
  route.CourtsReverts = 1;
  Voyager voyager(seed);
  ASSERT_EQ(voyager.Play(route), route.Ending);
  EXPECT_EQ(voyager.Game.Log.Reverts, 1);
  EXPECT_EQ(Record().CurRound, 2);
}

// A voyage for each route and seed: the long form only.
INSTANTIATE_TEST_SUITE_P(Voyage, FromTheCheckpoint,
                         testing::Combine(testing::Range(0, 5), testing::Range(10, 10 + Rounds(0, 3))));
// In the short form Rounds(0, 3) gives 0, so Range(10, 10) is empty. Without this line GoogleTest
// reports a suite that has no instances as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FromTheCheckpoint);

TEST(Voyage, RoutesBetweenThemTakeEveryWay) {
  const auto& routes = Routes();
  for (int project = 0; project < 100; ++project) {
    if (!IsDecision(project)) continue;
    const auto takers =
        std::ranges::count_if(routes, [&](const Route& route) { return route.Buys(project); });
    // With five routes, one to four takers means that at least one route takes the decision and at
    // least one refuses it.
    EXPECT_THAT(takers, AllOf(Ge(1), Le(4))) << "project " << project;
  }
  EXPECT_TRUE(std::ranges::any_of(routes, &Route::NeglectsShieldAt));
  EXPECT_TRUE(std::ranges::any_of(routes, &Route::CourtsReverts));
}

TEST(Voyage, EndsTheSameWhenTheGameIsDroppedAgainAndAgain) {
  Voyager voyager(6);
  EXPECT_EQ(voyager.Play(Routes()[1], {.ReopenEvery = 240}), 1);
}

// The long form goes on through all five routes, which between them earn every achievement.
TEST(Voyage, LaterRoundsEndToo) {
  const int rounds = Rounds(2, 5);
  Voyager voyager(7);
  for (int round = 0; round < rounds; ++round) {
    // Counts down from route 4, so two rounds play routes 4 and 3, and more than five would index
    // below zero.
    Route route = Routes()[4 - round];
    if (route.CourtsReverts > 0) route.CourtsReverts = 2;
    // The third round, which only the long form reaches, must hold 1e10 on top of the price of the
    // last jump project before that project counts as affordable.
    if (round == 2) route.Hoards = 1e10;
    ASSERT_EQ(voyager.Play(route), route.Ending) << "round " << round + 1;
  }
  // Two rounds cover two routes only, too few to expect every achievement.
  if (rounds < 5) return;
  for (const Item_Achievement& achievement : State().AllAchieve) {
    EXPECT_TRUE(achievement.IsTitle || achievement.IsActive) << "achievement " << achievement.ID;
  }
}

TEST(Voyage, TheSameSeedGivesTheSameSave) {
  const auto save_before_the_end = [](double clock_offset) {
    platform::HeadlessPlatform machine;
    // The clock moves before the Sitting is built, so the whole voyage runs at the shifted time.
    machine.Time.Jump(clock_offset);
    Sitting sitting(machine, 8);
    Player(sitting, Routes()[2], 8).Play({.UntilRow = 4497});
    const std::regex time_text(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    // Only the written times may differ between the two runs. With them cut out, one other
    // character that differs fails the test.
    return std::regex_replace(machine.Disk.Read(machine.Device.DataFolder + "/ReadMe.json"), time_text, "");
  };
  EXPECT_EQ(save_before_the_end(0), save_before_the_end(3 * engine::DateTime::kSecondsPerDay));
}

TEST(Voyage, LeavesItsSavesAsOfTheMomentItStopsSoThatTheGameCountsTheTimeAway) {
  Voyager voyager(4);
  voyager.Play(Routes()[0], {.UntilRow = 345});
  voyager.Game.AwaitSave();
  platform::HeadlessPlatform& machine = voyager.Machine;
  const std::string current = machine.Device.DataFolder + SaveFiles::kCurrent;
  const std::string checkpoint = machine.Device.DataFolder + SaveFiles::kCheckpoint;
  const std::string before = machine.Disk.Read(current);
  machine.Disk.Write(checkpoint, before);
  // The real clock is hours behind the game's, which ran through every wait at once.
  const engine::DateTime now = machine.Time.LocalNow() + -5 * 3600.0;
  voyager.Game.BringSavesTo(now);

  const std::string after = machine.Disk.Read(current);
  EXPECT_EQ(nlohmann::json::parse(after)["LastTime"], now.ToString());
  EXPECT_EQ(machine.Disk.Read(checkpoint), after);
  const std::regex moment(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
  EXPECT_EQ(std::regex_replace(after, moment, ""), std::regex_replace(before, moment, ""));
  // Pairs the nth moment of the old save with the nth of the new. One that goes from 10:00:00 to
  // 05:00:00 gives a shift of -18000.
  std::vector<double> shifts;
  const std::sregex_iterator end;
  for (std::sregex_iterator was(before.begin(), before.end(), moment), is(after.begin(), after.end(), moment);
       was != end && is != end; ++was, ++is) {
    shifts.push_back(*engine::DateTime::Parse(is->str()) - *engine::DateTime::Parse(was->str()));
  }
  // Stops on an empty list before front() is called on it, and demands at least five moments to
  // compare.
  ASSERT_GT(shifts.size(), 4u);
  EXPECT_THAT(shifts, testing::Each(shifts.front())) << "every moment moves by one amount";

  // The clock must stand 300 seconds past the saved moment before the game reopens, and a frame
  // must run before the earnings are read. At a rate of 10 they come to 3000 or more.
  machine.Time.Set(now + 300);
  voyager.Game.Reopen();
  machine.Frame();
  EXPECT_GE(State().CurOffEaring, 300 * State().BuildRates) << "five minutes away are paid for";
}

TEST(Voyage, SaysWhereItStandsWhenTheStoryDoesNotMove) {
  Voyager voyager(9);
  voyager.Play(Routes()[0], {.UntilRow = 345});
  const Route undecided{.Sides = "?"};
  // The first Play brings the story to row 345. The second takes over there with a route that
  // cannot go on, and the error has to name the row and the star.
  EXPECT_THAT([&] { voyager.Play(undecided); },
              testing::ThrowsMessage<Stalled>(testing::HasSubstr("row 345, star 1")));
}

}  // namespace
}  // namespace velmora::autoplay
