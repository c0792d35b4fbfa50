// The fields of every record in a save file, in the file's order. `VisitFields(record, visit)` calls
// `visit(key, field, range)` for each; the JSON writer and reader both work from this.
#pragma once

#include <concepts>
#include <type_traits>

#include "state/player_data.h"

namespace velmora::save {

// What a loaded number may be. The limits lie far beyond any real game, and keep every sum and product that
// the game forms of them finite.
struct Range {
  // Both limits are inclusive. The reader refuses a number outside them, while the writer clamps
  // it.
  double Min;
  double Max;
};
constexpr Range Between(double min, double max) { return {min, max}; }
// Just inside the signed 64-bit limit of about 9.22e18, so that the reader can convert whatever
// passes. Texts, flags and nested records ignore the range.
inline constexpr Range kAny{-9e18, 9e18};
inline constexpr Range kFew{0, 1000};
// Stays below 2147483647, the largest 32-bit int.
inline constexpr Range kCounter{0, 2e9};
inline constexpr Range kSignedCounter{-1e9, 1e9};
inline constexpr Range kEnergy{-1e18, 1e18};
inline constexpr Range kRate{-1e9, 1e9};
inline constexpr Range kFactor{0, 100};
inline constexpr Range kSeconds{0, 1e6};
inline constexpr Range kModest{-1e6, 1e6};

// Dropping const lets one overload serve both the writer's const record and the reader's mutable
// one.
template <class Record, class Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

// The member's name is also its key in the file. After a rename, the old key in existing saves
// would be ignored and the member would keep its new-game value.
#define SAVED(name, range) visit(#name, record.name, range)

void VisitFields(Is<glm::vec3> auto& record, auto&& visit) {
  SAVED(x, kModest);
  SAVED(y, kModest);
  SAVED(z, kModest);
}

// The number of flags is not limited here; it depends on the list that holds the record, and Check
// tests it.
void VisitFields(Is<Boolen> auto& record, auto&& visit) { SAVED(BoolenValue, kAny); }

// Takes any record with these members, and puts them ahead of the fields of the line type that
// calls it.
void VisitBaseFields(auto& record, auto&& visit) {
  SAVED(ID, kCounter);
  SAVED(NextID, kAny);
  SAVED(CurType, kFew);
  SAVED(ResUrl, kAny);
  SAVED(IsShow, kAny);
  SAVED(IsInCur, kAny);
}

void VisitFields(Is<Item_SystemImport> auto& record, auto&& visit) {
  VisitBaseFields(record, visit);
  SAVED(CurChatInfo, kAny);
  SAVED(Earing, kAny);
  SAVED(Culture, kAny);
  SAVED(Tag, kAny);
  SAVED(TagInfo, kAny);
  SAVED(Obit, kAny);
}

void VisitFields(Is<Item_PlayerImport> auto& record, auto&& visit) {
  VisitBaseFields(record, visit);
  SAVED(IconURL, kAny);
  SAVED(BarURL, kAny);
  SAVED(CurChatInfo, kAny);
  SAVED(IsFirst, kAny);
}

void VisitFields(Is<Info_Tag> auto& record, auto&& visit) {
  SAVED(ID, kFew);
  SAVED(Title, kAny);
  SAVED(ThreatIndex, kModest);
  SAVED(AttackIndex, kModest);
  SAVED(Info, kAny);
}

void VisitFields(Is<Info_Culture> auto& record, auto&& visit) {
  SAVED(ID, kFew);
  SAVED(Name, kAny);
  SAVED(IconURL, kAny);
  SAVED(IsShow, kAny);
  SAVED(IsInCur, kAny);
  SAVED(IsDead, kAny);
  SAVED(IsAttacking, kAny);
  SAVED(IsUnderAttack, kAny);
  SAVED(IsBuffer, kAny);
  // Unlike the other durations here, this one may not be 0: the reader refuses 0 and the writer
  // would store 1.
  SAVED(Time_Attack, Between(1, 1e6));
  SAVED(ETA_Attack, kSeconds);
  SAVED(Time_UnderAttack, kSeconds);
  SAVED(Timer_Attack, kAny);
  SAVED(Timer_UnderAttack, kAny);
  // Check narrows this further, to the length of AttackCostArray.
  SAVED(MaxUnderAttack, kFew);
  SAVED(UnderAttackNum, kFew);
  SAVED(AttackCost, kCounter);
  // A list passes its range on to each element.
  SAVED(AttackCostArray, kCounter);
  SAVED(CurThreatIndex, kModest);
  SAVED(CurAttackIndex, kModest);
  SAVED(Obit, kAny);
  SAVED(CurTags, kAny);
}

void VisitFields(Is<CombatData> auto& record, auto&& visit) {
  SAVED(IsDefault, kAny);
  SAVED(CurScale, kAny);
  SAVED(CurPos, kAny);
  SAVED(CurActive, kAny);
  SAVED(WeaponState, kAny);
  // Must have as many entries as WeaponState, which Check tests.
  SAVED(WeaponBlood, kRate);
}

void VisitFields(Is<AvangerNum> auto& record, auto&& visit) {
  SAVED(OpenNum_A0, kFew);
  SAVED(OpenNum_A1, kFew);
  SAVED(OpenNum_A2, kFew);
  SAVED(OpenNum_A3, kFew);
  // A value of 0.05 would be written as 0.1, and refused if found in a file.
  SAVED(DelayTimeA3Ex, Between(0.1, 1e6));
  SAVED(CreateA3Ex, kAny);
}

void VisitFields(Is<PlayerData> auto& record, auto&& visit) {
// Each FIELD entry of the included list becomes one visit. Only the name and range are used here,
// and the order of the entries is the order in the file.
#define FIELD(type, name, initial, lifetime, range) SAVED(name, range);
#include "state/player_fields.inc"
#undef FIELD
}

#undef SAVED

}  // namespace velmora::save
