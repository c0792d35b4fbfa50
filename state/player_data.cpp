/*
 * Resets and copies the saved game by expanding the field list once for each job, with each
 * field's lifetime deciding whether it takes part. It also clears the battle state and mends the
 * saved time texts.
 */
#include "state/player_data.h"

#include "engine/core/date_time.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

// The two answers are independent: a kCarried field outlives Reset but is overwritten by Cover,
// and a kRound field does the reverse.
struct Lifetime {
  bool IsReset;
  bool IsCovered;
};
constexpr Lifetime kTimeline{true, true};
constexpr Lifetime kCarried{false, true};
constexpr Lifetime kRound{true, false};
constexpr Lifetime kPlayer{false, false};

}  // namespace

void PlayerData::Reset() {
  const PlayerData fresh;
#define FIELD(type, name, initial, lifetime, range) \
  if ((lifetime).IsReset) this->name = fresh.name;
#include "state/player_fields.inc"
#undef FIELD
}

void PlayerData::Cover(const PlayerData& data) {
#define FIELD(type, name, initial, lifetime, range) \
  if ((lifetime).IsCovered) this->name = data.name;
#include "state/player_fields.inc"
#undef FIELD
  // Stamped after the copy, so no copied value can replace it.
  LastTime = NowText();
}

void PlayerData::ResetCombat() {
  MaxStarDefence = 0;
  StarDefence = 0;
  StarEngaged = false;
  // D0 is left with exactly one unit; the other lists keep their length and have their units
  // cleared.
  D0.resize(1);
  for (CombatList* list : {&D0, &D1, &D2, &D3, &D4, &A0, &A1, &A2, &A3}) RefreshCombatList(*list);
  RefreshAvanger();
  DataManager::Instance().Scene().SetWaves(CurInfoAttacker);
}

void PlayerData::RefreshCombatList(CombatList& list) {
  for (CombatData& unit : list) unit.Clear();
}

void PlayerData::RefreshAvanger() { CurInfoAttacker = {}; }

void PlayerData::MendTimes() {
  for (std::string* moment : {&LastTime, &CompletionTimes, &StartDelayTime, &RoundStartTime})
    MendTimeText(*moment);
  // Two days, so that a change of time zone does not refill the quotas.
  MendTimeText(AdvRefreshTime, 2 * engine::DateTime::kSecondsPerDay);
  for (Info_Culture& culture : CurCultureInfos) {
    MendTimeText(culture.Timer_Attack);
    MendTimeText(culture.Timer_UnderAttack);
  }
}

}  // namespace velmora
