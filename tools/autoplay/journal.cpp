/*
 * Figures are gathered as play goes on and turned into text at the end. After each stretch the
 * game's state is read from DataManager, so the whole stretch is booked on the star and row where
 * it ended. Lulls are carried over from stretch to stretch until a new row, a fixed wait or a
 * purchase resets them. Belongings are sampled together with the moments for the chart, not at
 * each call.
 */
#include "tools/autoplay/journal.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "state/data_manager.h"

namespace velmora::autoplay {
namespace {

constexpr double kSecondsBetweenMoments = 20;

// Takes the position in `rows` for the ID, so the IDs kept in `had` must equal positions. With
// five rows that all count and 0, 1 and 3 owned, the answer is 2 and 4.
template <class Rows, class Counts>
std::vector<int> Missing(const Rows& rows, const std::set<int>& had, Counts counts) {
  std::vector<int> missing;
  for (int id = 0; id < std::ssize(rows); ++id) {
    if (counts(rows[id]) && !had.contains(id)) missing.push_back(id);
  }
  return missing;
}

}  // namespace

void Journal::NotePlay(double seconds, bool in_fixed_wait) {
  const DataManager& game = DataManager::Instance();
  const PlayerData& record = *game.CurData;
  Stay& stay = Stays[record.CurStarIndex];
  // The total takes in fixed waits too; the star's own figures below keep them apart.
  PlaySeconds += seconds;
  (in_fixed_wait ? stay.WaitSeconds : stay.PlaySeconds) += seconds;
  stay.BestRate = std::max(stay.BestRate, game.BuildRates);
  stay.LostShield |= record.StarEngaged && record.IsChoiceModeOne;
  // Kept as a maximum, so a record that starts again from a lower count does not reduce it.
  Reverts = std::max(Reverts, record.RevertTime);

  // exchange hands back the row of the last call while storing the new one. The first call counts
  // as a new row unless the story itself stands at -1.
  const bool is_new_row = std::exchange(last_row_, record.CurChatIndex) != record.CurChatIndex;
  lull_ = is_new_row || in_fixed_wait ? 0 : lull_ + seconds;
  // The row is stored with the length, so the summary can say where the longest lull was.
  if (lull_ > stay.LongestLull) std::tie(stay.LongestLull, stay.LullRow) = std::pair(lull_, last_row_);

  // Below zero means not yet; once set, these times stay.
  if (FirstFacilityAt < 0 && game.BuildRates > 0) FirstFacilityAt = PlaySeconds;
  if (LaunchAt < 0 && record.PreStarIndex > 0) LaunchAt = PlaySeconds;
  // The test for empty comes first because back() needs an element; it also makes the first call
  // take a sample.
  if (Moments.empty() || PlaySeconds - Moments.back().PlaySeconds >= kSecondsBetweenMoments) {
    Moments.push_back({PlaySeconds, record.CurStarIndex, record.CurChatIndex, record.CurPower});
    NoteBelongings();
  }
}

void Journal::NoteAbsence(double seconds) {
  // Time away counts as waiting on the star, and leaves PlaySeconds alone.
  AwaySeconds += seconds;
  Stays[DataManager::Instance().CurStarIndex].WaitSeconds += seconds;
}

void Journal::NoteBelongings() {
  const DataManager& game = DataManager::Instance();
  // The sets only grow, so what a later round or a revert takes away still counts as once owned.
  // Facilities go in by row number, the others by ID.
  for (int row = 0; row < std::ssize(game.CurData->CurBuildCounts); ++row) {
    if (game.CurData->CurBuildCounts[row] > 0) Facilities.insert(row);
  }
  for (const Item_Project& upgrade : game.AllUpgradeItemInfo) {
    if (upgrade.IsOwn) Upgrades.insert(upgrade.ID);
  }
  for (const Item_Project& project : game.AllPlanItemInfo) {
    if (project.IsOwn) Projects.insert(project.ID);
  }
  for (const Item_Achievement& achievement : game.AllAchieve) {
    if (achievement.IsActive) Achievements.insert(achievement.ID);
  }
}

std::string Journal::Summary() const {
  std::string text = fmt::format("first facility after {:.0f} s, launch after {:.0f} s, {} reverts\n",
                                 FirstFacilityAt, LaunchAt, Reverts);
  text += "star  play (min)  fixed waits (min)  longest lull (min)  best rate (/s)\n";
  for (int star = 1; star <= kLastStar; ++star) {
    const Stay& stay = Stays[star];
    // Stars without play outside the fixed waits get no line.
    if (stay.PlaySeconds == 0) continue;
    text += fmt::format("{:4}  {:10.1f}  {:17.1f}  {:6.1f} at row {:4}  {:14.0f}{}\n", star,
                        stay.PlaySeconds / 60, stay.WaitSeconds / 60, stay.LongestLull / 60, stay.LullRow,
                        stay.BestRate, stay.LostShield ? "  shield lost" : "");
  }
  const DataManager& game = DataManager::Instance();
  // Rows of other types in the list are not facilities and would otherwise be reported as never
  // built.
  const auto is_facility = [](const auto& row) { return row->CurType == ItemType::Item_Project; };
  text += fmt::format("facilities never built: {}\n",
                      fmt::join(Missing(game.AllBuildItemInfo, Facilities, is_facility), " "));
  text += fmt::format("upgrades never bought: {}\n",
                      fmt::join(Missing(game.AllUpgradeItemInfo, Upgrades, [](auto&) { return true; }), " "));
  // Title rows cannot be earned, so they are left out.
  text += fmt::format(
      "achievements not earned: {}\n",
      fmt::join(Missing(game.AllAchieve, Achievements, [](const auto& row) { return !row.IsTitle; }), " "));
  return text;
}

}  // namespace velmora::autoplay
