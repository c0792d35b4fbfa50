/*
 * Decides what to save up for by weighing what the story and its dangers ask for against purchases
 * that raise income. NextWish gathers the needs from projects, the current gate and safety, and
 * takes the cheapest. If that is not affordable yet, it looks for an investment that repays itself
 * in time. Nothing is kept between calls: each reads State() and Record() afresh, so the answer
 * can change as soon as the game does.
 */
#include "tools/autoplay/budget.h"

#include <algorithm>
#include <vector>

#include "engine/core/format.h"
#include "story/chat_link.h"
#include "story/scripts.h"
#include "tools/autoplay/reading.h"

namespace velmora::autoplay {
namespace {

using script::Reference;
using Wishes = std::vector<Wish>;

// An investment that pays for itself in this time is made even when it delays the story.
constexpr double kQuickPaybackSeconds = 8 * 60;
// What costs no more than this much income is bought for comfort or out of curiosity.
constexpr double kPocketMoneySeconds = 60;

constexpr double kTapsPerSecond = 2;
constexpr int kLastJumpProject = 64;

Wish Unit(int row) {
  return {
      .Id = row, .Cost = static_cast<double>(State().FacilityAt(row).Cost), .Gain = State().CurRatas[row]};
}

Wish Strike(const Info_Culture& enemy) {
  return {.What = Wish::Kind::Strike, .Id = enemy.ID, .Cost = static_cast<double>(enemy.AttackCost)};
}

std::vector<int> FacilitiesNamed(const script::References& names) {
  std::vector<int> rows;
  for (const Reference& name : names) {
    if (name.What == Reference::kFacility) rows.push_back(name.Id);
  }
  return rows;
}

// A route that courts a revert leaves the war ring bare until it has had one, or nobody is left to provoke.
bool StaysBare(const Route& route) {
  const auto& cultures = State().CurCulture;
  // The check for an empty list matters, because all_of is true for one: without it, a star with
  // no cultures yet would count as having them all dead.
  const bool all_dead = !cultures.empty() && std::ranges::all_of(cultures, &Info_Culture::IsDead);
  return Record().RevertTime < route.CourtsReverts && State().CurStarIndex == kFirstWarStar && !all_dead;
}

bool CanBuild(const Route& route, int row) {
  const Item_Project& facility = State().FacilityAt(row);
  // One cover shields nothing, but it brings the ejector on offer.
  const int most = row == Facility::CoveringRing && StaysBare(route) ? 1 : facility.CurMaxNum;
  return facility.IsShow && facility.CurCount < most;
}

// Measured by NeedValue and not by CurMaxNum, so a complete row may still have room for more.
bool IsComplete(int row) { return State().FacilityAt(row).CurCount >= State().FacilityAt(row).NeedValue; }

// A facility that is not on offer yet comes with the one before it.
void WishForUnit(const Route& route, int row, Wishes& wishes) {
  while (!State().FacilityAt(row).IsShow && State().AllBuildItemInfo[row - 1]->As<Item_Project>()) --row;
  // If rows 8 and 9 are hidden and 7 is shown, a wish for 9 becomes one for 7. If that row is at
  // its limit, no wish is added.
  if (CanBuild(route, row)) wishes.push_back(Unit(row));
}

// At its limit a launcher fires for nothing.
Wish Launch(const Route& route, int row) {
  return {.What = Wish::Kind::Missile, .Id = row, .Cost = CanBuild(route, row) ? Unit(row).Cost : 0};
}

bool NeglectsShield(const Route& route) {
  return route.NeglectsShieldAt == State().CurStarIndex && Record().StarEngaged && !Record().IsChoiceModeOne;
}

void WishForGate(const Route& route, Wishes& wishes) {
  const auto gate = script::Gates().find(Record().CurChatIndex);
  if (gate == script::Gates().end()) return;
  const std::vector<int> rows = FacilitiesNamed(gate->second.Names);
  for (const int row : rows) {
    // A facility that is named alone is wished for even when complete, up to its limit. Among
    // several, the complete ones are passed over.
    if (rows.size() == 1 || !IsComplete(row)) WishForUnit(route, row, wishes);
  }
  if (Record().IsShowTar && gate->second.Names.empty()) {
    // A salvo is quicker, if it is to be had.
    const Wish salvo = Launch(route, Facility::CombinedNeclearBerg);
    // IsShow has to be tested as well, because Launch prices a hidden launcher at 0, which would
    // look affordable.
    const bool has_salvo = State().FacilityAt(salvo.Id).IsShow && salvo.Cost <= State().CurPower;
    wishes.push_back(has_salvo ? salvo : Launch(route, Facility::CtrledNuclearBerg));
  }
}

void WishForProjects(const Route& route, Wishes& wishes) {
  Wishes decisions;
  for (const Item_Project* project : State().CurPlanItemInfo) {
    if (!route.Buys(project->ID)) continue;
    // The hoard is added to the price, so a project for 5e9 with Hoards at 1e10 waits until 1.5e10
    // is in hand.
    const double nest_egg = project->ID == kLastJumpProject ? route.Hoards : 0;
    (IsDecision(project->ID) ? decisions : wishes)
        .push_back({.On = Shelf::Projects,
                    .Id = project->ID,
                    .Cost = static_cast<double>(project->Cost) + nest_egg});
  }
  // A decision withdraws what else is on offer, and is only taken once the crew has had its say.
  if (wishes.empty() && StoryWaits()) wishes = decisions;
}

void WishToStrike(const Route& route, const Info_Culture& enemy, Wishes& wishes) {
  for (const int part : {Facility::StarCtrlFrame, Facility::FTLEjector}) {
    // Returns at the first incomplete part, so the strike itself is wished for only once both are
    // complete.
    if (!IsComplete(part)) return WishForUnit(route, part, wishes);
  }
  wishes.push_back(Strike(enemy));
}

void WishForSafety(const Route& route, Wishes& wishes) {
  const bool is_striking = std::ranges::any_of(State().CurCulture, &Info_Culture::IsUnderAttack);
  const bool is_threatened = std::ranges::any_of(State().CurCulture, &Info_Culture::IsAttacking);
  for (const Info_Culture* culture : State().CurCulture) {
    if (culture->IsDead || culture->IsUnderAttack || std::ranges::count(route.Spares, culture->ID) > 0)
      continue;
    // Normally only a culture that is attacking is struck. A route that stays bare provokes
    // instead, and only while no attack or strike is under way.
    const bool is_target = StaysBare(route) ? !is_threatened && !is_striking : culture->IsAttacking;
    if (is_target && Record().DeterTipComplete) WishToStrike(route, *culture, wishes);
  }
  const Item_Project& covers = State().FacilityAt(Facility::CoveringRing);
  // Asks for covers below two thirds of the limit, in whole numbers: of 30, 19 gives 57 < 60 and
  // asks, 20 gives 60 and does not.
  if (is_threatened && covers.CurCount * 3 < covers.CurMaxNum * 2) WishForUnit(route, covers.ID, wishes);
}

Wishes Investments(const Route& route) {
  Wishes wishes;
  for (const ItemInfoBase* row : State().CurBuildItemInfo) {
    if (!row->As<Item_Project>() || row->ID < Facility::SolarArray || !CanBuild(route, row->ID)) continue;
    if (row->ID == Facility::Robotcluster && !State().AllPlanItemInfo[kRadiationShieldProject].IsOwn)
      continue;
    if (row->ID >= Facility::XRayer && NeglectsShield(route)) continue;
    wishes.push_back(Unit(row->ID));
  }
  for (const Item_Project* upgrade : State().CurUpgradeItemInfo) {
    // Near enough, an upgrade doubles the facilities it names.
    double gain = 0;
    for (const int row : FacilitiesNamed(script::UpgradeScripts().at(upgrade->ID).Names())) {
      gain += State().FacilityRates[row];
    }
    wishes.push_back(
        {.On = Shelf::Upgrades, .Id = upgrade->ID, .Cost = static_cast<double>(upgrade->Cost), .Gain = gain});
  }
  return wishes;
}

bool IsImpulseBuy(const Wish& wish) {
  if (wish.Cost > IncomePerSecond() * kPocketMoneySeconds) return false;
  const bool is_defence = Record().StarEngaged && wish.Id >= Facility::XRayer;
  // The shelf is tested first because the Id of an upgrade is not a facility row and must not
  // reach FacilityAt.
  return wish.On == Shelf::Upgrades || is_defence || State().FacilityAt(wish.Id).CurCount == 0;
}

double SecondsToAfford(double cost) { return std::max(cost - State().CurPower, 0.0) / IncomePerSecond(); }

}  // namespace

std::string Wish::ToString() const {
  // Indexed by the value of Shelf, so the nouns must keep the order of its enumerators.
  constexpr std::array kNouns{"facility", "project", "upgrade"};
  const char* noun = What == Kind::Strike ? "a strike on civilisation" : kNouns[static_cast<int>(On)];
  return engine::Format("{0} {1} for {2:N0}", noun, Id, Cost);
}

// With a ClickAdd of 5, cranking brings 10 a second and is worth it while BuildRates is below 40.
bool IsCrankingWorthIt() { return Record().ClickAdd * kTapsPerSecond > State().BuildRates / 4; }

double IncomePerSecond() {
  // The floor of 1 keeps SecondsToAfford from dividing by zero before there is any income.
  return std::max(1.0, State().TotalRates + (IsCrankingWorthIt() ? Record().ClickAdd * kTapsPerSecond : 0));
}

std::optional<Wish> NextWish(const Route& route) {
  Wishes needs;
  // This must run first: it lets decisions through only if the list is still empty, and a wish
  // from the gate or for safety would hold them back.
  WishForProjects(route, needs);
  WishForGate(route, needs);
  WishForSafety(route, needs);
  std::optional<Wish> need;
  if (!needs.empty()) need = std::ranges::min(needs, {}, &Wish::Cost);
  if (need && need->Cost <= State().CurPower) return need;

  // Without a need the horizon is 480 seconds. A need that is 1500 seconds away stretches it to
  // 1500.
  const double horizon = std::max(kQuickPaybackSeconds, need ? SecondsToAfford(need->Cost) : 0);
  std::optional<Wish> best;
  double best_seconds = 0;
  for (const Wish& wish : Investments(route)) {
    // The tiny floor stands in for a gain of 0 and makes the payback so long that such a purchase
    // passes only on impulse.
    const double payback = IsImpulseBuy(wish) ? 0 : wish.Cost / std::max(wish.Gain, 1e-9);
    const double seconds = SecondsToAfford(wish.Cost) + payback;
    // Say the need costs 6000, with 1000 in hand and an income of 10: the horizon is 500. An
    // investment of 2000 with a gain of 5 takes 100 + 400 seconds and qualifies, but one of 1000
    // with a gain of 4 takes 0 + 250 and wins. On a tie the earlier one stays.
    if (payback > horizon || (need && wish.Cost > need->Cost) || (best && seconds >= best_seconds)) continue;
    best = wish;
    best_seconds = seconds;
  }
  return best ? best : need;
}

}  // namespace velmora::autoplay
