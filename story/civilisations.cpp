// The alien civilisations: their coming and going, their tags, their attacks and our strikes.
// Tags come with time played; attacks and strikes fly in real time, also while the game is closed.
#include <algorithm>

#include "foundation/panel_base.h"
#include "foundation/tables/story_tables.h"
#include "foundation/timer_manager.h"
#include "state/data_manager.h"
#include "state/saved_lists.h"
#include "state/table_rows.h"
#include "story/scripts.h"

namespace velmora {
namespace {

// Seconds gathered frame by frame for a place in CurCulture before its next tag is tried.
// UpdataCulture starts over from 0 after each try, whether or not a tag came of it.
constexpr float kSecondsPerTag = 120;
constexpr int kCertain = 100;          // As a chance of attacking.
constexpr int kForbearingCulture = 5;  // The only one that may not answer a strike.

// The keys of the system lines.
constexpr const char* kTagRevealed = "tx_SystemInput_2";
constexpr const char* kAttackSetsOff = "tx_SystemInput_3";
constexpr const char* kDestroyed = "tx_SystemInput_4";
constexpr const char* kStrikeLands = "tx_SystemInput_5";
constexpr const char* kComesIntoView = "tx_SystemInput_6";
constexpr const char* kStrikeSetsOff = "tx_SystemInput_7";
constexpr const char* kAttackPostponed = "tx_SystemInput_8";

void Post(DataManager& game, const char* key, const Info_Culture& culture) {
  game.AddChatImport(key, ItemType::Item_SystemImport, 0, culture.Name);
}

void Notify(PlayerData& data, int notice) {
  data.DeterMenuState = notice;
  data.ShowDeterTip = true;
}

// The index works as a percentage: at 30, a draw of 0 to 29 starts an attack and 30 or more does
// not. At 0 or below the roll cannot succeed.
bool RollsAttack(const Info_Culture& culture) {
  return engine::Dice().Range(0, kCertain) < culture.CurAttackIndex;
}

// Compares real time, so an attack can fall due while the game is closed. IsAttacking is tested
// first because Timer_Attack means nothing when no attack is in flight.
bool IsAttackDue(const Info_Culture& culture) {
  return culture.IsAttacking && SecondsSince(culture.Timer_Attack) >= culture.ETA_Attack;
}

bool IsStrikeDue(const Info_Culture& culture) {
  return culture.IsUnderAttack && SecondsSince(culture.Timer_UnderAttack) >= culture.Time_UnderAttack;
}

}  // namespace

void DataManager::InitTag() {
  for (const CultureTag& row : CultureTagDBModel::Instance().GetList()) {
    AllTags[row.ID] = {row.ID, row.Title, row.ThreatIndex, row.AttackIndex, row.Info};
  }
}

// CurCulture and AllCulture hold pointers into CurData->CurCultureInfos, so they are rebuilt
// whenever those records are, and the records must stay where they are while the lists are in use.
// AllCulture is filled in id order, which lets the rest of the code index it by civilisation id.
void DataManager::InitCulture(bool is_rst) {
  CurCulture.clear();
  AllCulture.clear();
  if (is_rst || CurStarIndex < kFirstWarStar) CurData->CurCultureInfos.clear();
  SetCultureInfo(*CurData);
  for (int id = 0; id < RowCount<Culture>(); ++id) {
    Info_Culture& culture = CurData->CurCultureInfos[id];
    culture.IconURL = RowAt<Culture>(id).IconURL;
    // CurCulture was just emptied, so a leftover true would make RefreshCulture take a shown
    // civilisation for one already in the list and leave it out.
    culture.IsInCur = false;
    AllCulture.push_back(&culture);
  }
  RefreshCulture();

  // An attack that fell due while the game was closed gives the player a moment to prepare, once.
  for (Info_Culture* culture : CurCulture) {
    // IsBuffer marks an attack that has already had its postponement. If that one is overdue again
    // at a later start, it is left alone here and lands at the next UpdataCulture. AttackStart
    // clears the mark for each new attack.
    if (!IsAttackDue(*culture) || culture->IsBuffer) continue;
    culture->Timer_Attack = NowText();
    culture->ETA_Attack = engine::Dice().Range(100, 201);
    culture->IsBuffer = true;
    Post(*this, kAttackPostponed, *culture);
  }
}

void DataManager::RstCulture() { InitCulture(true); }

// Brings CurCulture into line with the IsShow flags. IsInCur records which civilisations hold a
// place, so those where the two flags agree are skipped, and the panel is redrawn only if the list
// really changed.
void DataManager::RefreshCulture() {
  NeedRefresh_Culture = false;
  bool changed = false;
  for (Info_Culture* culture : AllCulture) {
    if (culture->IsShow == culture->IsInCur) continue;
    if (!culture->IsShow) {
      std::erase(CurCulture, culture);
    } else if (std::ssize(CurCulture) < kMostCulturesShown) {
      CurCulture.push_back(culture);
    } else {
      // Skipping the assignment below keeps IsInCur false, so the civilisation still counts as
      // unplaced at the next refresh.
      continue;  // It waits for a free place.
    }
    culture->IsInCur = culture->IsShow;
    changed = true;
  }
  if (changed) Panel().RefreshCulture();
}

// Only marks the wish. CurCulture itself changes in RefreshCulture, at the next UpdataCulture, so
// callers may use this while walking that list.
void DataManager::ShowCulture(int index, bool show) {
  Info_Culture& culture = *AllCulture.at(index);
  culture.IsShow = show;
  NeedRefresh_Culture = true;
  if (!show) return;
  Notify(*CurData, DeterNotice::NewCulture);
  Post(*this, kComesIntoView, culture);
}

void DataManager::DismissCultures() {
  OnCloseDeterWin();
  // Safe to iterate because ShowCulture sets flags and does not erase from CurCulture. Erasing
  // here would invalidate the loop's iterators.
  for (const Info_Culture* culture : CurCulture) ShowCulture(culture->ID, false);
  CurData->DeterMenuState = DeterNotice::None;
}

// The list is brought up to date before the loop, so a civilisation hidden since the last update
// neither attacks nor reveals a tag in this one.
void DataManager::UpdataCulture() {
  if (NeedRefresh_Culture) RefreshCulture();
  for (std::size_t place = 0; place < CurCulture.size(); ++place) {
    Info_Culture& culture = *CurCulture[place];
    // The attack goes before the strike. If both fall due in the same update, the attack still
    // lands, even when the strike then destroys the civilisation and clears IsAttacking.
    if (IsAttackDue(culture)) AttackArrive(culture);
    if (IsStrikeDue(culture)) UnderAttackArrive(culture);

    const auto tags_held = static_cast<int>(culture.CurTags.size());
    if (tags_held >= kMostTags || culture.IsDead) continue;
    float& timer = culture_tag_timers_[place];
    if (timer < kSecondsPerTag) {
      timer += engine::FrameSeconds();
    } else {
      // The number of tags held is also the position of the next rule: with three tags held, rule
      // 3, the fourth, is asked. The check against kMostTags above keeps that position within the
      // array.
      ShowTagEvent(culture.ID, tags_held);
      timer = 0;
    }
  }
}

void DataManager::ShowTagEvent(int culture_id, int tags_held) {
  const auto rules = script::TagRules().find(culture_id);
  if (rules == script::TagRules().end()) return;
  const int tag = rules->second.at(tags_held).Pick(*this);
  // No tag is added, so the count stays the same and the same rule is asked again after the next
  // interval. A conditional tag can thus arrive late, and it holds back those behind it.
  if (tag == script::TagRule::kNone) return;
  ShowTag(culture_id, tag);
  // Runs after ShowTag on purpose: revealing the tag may itself start an attack, and the script of
  // tag 41 must be able to call that attack off.
  if (const auto after = script::TagScripts().find(tag); after != script::TagScripts().end())
    after->second(*this);
}

void DataManager::ShowTag(int culture_id, int tag_id) {
  Info_Culture& culture = *AllCulture[culture_id];
  const Info_Tag& tag = AllTags.at(tag_id);
  // A tag already held adds no threat and causes no new roll, but the notice and the chat line
  // below still go out.
  if (std::ranges::count(culture.CurTags, tag_id, &Info_Tag::ID) == 0) {
    culture.CurTags.push_back(tag);
    culture.CurThreatIndex += tag.ThreatIndex;
    // While an attack is in flight, a new tag raises only the threat. Otherwise it adds to the
    // chance and rolls at once: an index of 30 and a tag worth 25 give 55, so draws of 0 to 54
    // start an attack. The index is then lifted to at least 100 for the rolls that follow.
    if (!culture.IsAttacking) {
      culture.CurAttackIndex += tag.AttackIndex;
      if (RollsAttack(culture)) {
        AttackStart(culture);
        culture.CurAttackIndex = std::max(culture.CurAttackIndex, kCertain);
      }
    }
  }
  Notify(*CurData, DeterNotice::NewTag);
  Panel().RefreshCulture();
  AddChatImport(kTagRevealed, ItemType::Item_SystemImport, 0, culture.Name, tag.Title, tag.Info);
}

void DataManager::AttackStart(Info_Culture& culture) {
  culture.IsAttacking = true;
  culture.Timer_Attack = NowText();
  culture.IsBuffer = false;
  // Taken afresh from Time_Attack because the postponement in InitCulture may have overwritten the
  // ETA of the attack before.
  culture.ETA_Attack = culture.Time_Attack;
  // A moment later, so that the warning outlasts the notice of the tag that caused it.
  After(0.5, [this] { CurData->DeterMenuState = DeterNotice::AttackWarning; });
  CurData->ShowDeterTip = true;
  Post(*this, kAttackSetsOff, culture);
}

// IsAttacking is cleared before the roll, so a won roll can start the next attack straight away
// with a new timer. The revert is left to the callback handed to the scene.
void DataManager::AttackArrive(Info_Culture& culture) {
  culture.IsAttacking = false;
  ++CurData->UnderAttackNum;
  Scene().WarRingUnderAttack([this] { OnRevert(); });
  if (RollsAttack(culture)) AttackStart(culture);
  NeedRefresh_CulturePanel = true;
}

void DataManager::UnderAttackStart(Info_Culture& culture) {
  Scene().WarRingAttack([this] { OnWarRingAttackEnd(); });
  culture.IsUnderAttack = true;
  culture.Timer_UnderAttack = NowText();
  // The great enemy answers as soon as the strike sets off, without a roll. An attack already in
  // flight keeps its own timer.
  if (culture.ID == kGreatEnemy && !culture.IsAttacking) AttackStart(culture);
  AddChatImport(kStrikeSetsOff, ItemType::Item_SystemImport);
}

void DataManager::OnWarRingAttackEnd() { OnCloseDeterBtn(false); }

// The count goes up first and then serves as an index: after the first hit the next strike costs
// AttackCostArray[1]. With MaxUnderAttack at 3, the first two hits provoke and the third destroys.
// The array needs at least MaxUnderAttack entries, or at() throws.
void DataManager::UnderAttackArrive(Info_Culture& culture) {
  culture.IsUnderAttack = false;
  ++culture.UnderAttackNum;
  Post(*this, kStrikeLands, culture);
  if (culture.UnderAttackNum < culture.MaxUnderAttack) {
    culture.AttackCost = culture.AttackCostArray.at(culture.UnderAttackNum);
    if (culture.ID != kForbearingCulture) culture.CurAttackIndex = kCertain;
    if (RollsAttack(culture) && !culture.IsAttacking) AttackStart(culture);
  } else {
    culture.IsDead = true;
    if (culture.ID == kGreatEnemy) GrantAchieve(Achieve::GreatEnemyDestroyed);
    // An attack still on its way dies with its sender, since IsAttackDue requires this flag.
    culture.IsAttacking = false;
    AddChatImport(kDestroyed, ItemType::Item_SystemImport, 0, culture.Name, {}, {}, culture.Obit);
    Panel().RefreshCulture();
  }
  NeedRefresh_CulturePanel = true;
}

void DataManager::DistoryACover() {
  Item_Project& covers = FacilityAt(Facility::CoveringRing);
  // A third of the maximum is lost, rounded down, and the count does not go below zero. With a
  // maximum of 10 the loss is 3, so 5 units become 2 and 2 units become 0.
  SetFacilityCount(covers.ID, std::clamp(covers.CurCount - covers.CurMaxNum / 3, 0, covers.CurMaxNum + 1));
  // Or the lost units would cost more until the next start.
  RefreshBuildItemCostAndMax(covers, covers.ID);
  Panel().RefreshBuildList();
}

}  // namespace velmora
