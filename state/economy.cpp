// Energy: production, taps, spending and the time away.
#include <algorithm>
#include <span>

#include "foundation/game_manager.h"
#include "foundation/panel_base.h"
#include "foundation/timer_manager.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

// Above is exclusive: a rate of exactly 99,999 earns nothing, and energy must exceed 1e8, not just
// reach it.
struct Milestone {
  double Above;
  int Achievement;
};
constexpr Milestone kRateMilestones[] = {{99'999, 27}, {499'999, 28}, {999'999, 35}};
constexpr Milestone kEnergyMilestones[] = {{1e8, 30}, {1e9, 31}, {1e10, 32}};

// Tests every threshold each time, so a jump past several grants them all. Repeating it each frame
// is harmless, because GrantAchieve skips what is already earned.
void GrantPassed(DataManager& game, std::span<const Milestone> milestones, double value) {
  for (const Milestone& milestone : milestones) {
    if (value > milestone.Above) game.GrantAchieve(milestone.Achievement);
  }
}

// Returns whether the boost ended in this frame.
bool RunDown(float& boost, float& seconds_left, float neutral) {
  // Exact float comparison works here because the end of a boost assigns this same neutral value.
  // A boost left with zero seconds, as OfflineEarnings can leave Timer_ADV, ends on the next call.
  if (boost == neutral) return false;
  seconds_left -= engine::FrameSeconds();
  if (seconds_left > 0) return false;
  seconds_left = 0;
  boost = neutral;
  return true;
}

// The shortest absences that get a chat line, and an advert offer.
constexpr double kOfflineLineSeconds = 120;
constexpr double kOfflineOfferSeconds = 600;

}  // namespace

void DataManager::SetPower(double energy) { CurPower = CurData->CurPower = energy; }
void DataManager::AddPower(double energy) { SetPower(CurData->CurPower + energy); }

// AllPower changes only with energy that passes through here or with the reset in Produce, so
// spending through Pay does not lower the produced total.
void DataManager::EarnPower(double energy) {
  AddPower(energy);
  CurData->AllPower += energy;
}

// A negative cost counts as 0, so paying can never add energy. With 50 energy, a cost of 80 leaves
// 0.
void DataManager::Pay(std::int64_t cost) {
  SetPower(std::max(0.0, CurData->CurPower - static_cast<double>(std::max<std::int64_t>(cost, 0))));
}

void DataManager::ClickAdd() {
  if (!CurData->IsWarp) return;
  EarnPower(CurData->ClickAdd);
  if (CurPower > 0) ++CurData->ClickNum;
  ClickMultiple = CurData->ClickMultiple;
}

// FacilityRates and CurRatas are indexed by row id, headings included, so both must span the whole
// facility list even though headings are skipped.
void DataManager::UpdataRate() {
  PlayerData& data = *CurData;
  BuildRates = 0;
  for (const auto& row : AllBuildItemInfo) {
    if (row->CurType != ItemType::Item_Project) continue;
    FacilityRates[row->ID] = CurRatas[row->ID] * static_cast<float>(FacilityAt(row->ID).CurCount);
    BuildRates += FacilityRates[row->ID];
  }
  data.CurRates = CurRatas;
  // The tap bonus sinks by 0.2 a second, so 3 is back at 1 after ten seconds. The lower bound also
  // lifts the initial 0 to 1, without which production would be zero.
  ClickMultiple = std::clamp(ClickMultiple - engine::FrameSeconds() / 5, 1.0F, 10.0F);
  TotalRates = (BuildRates + data.ExtraRate) * ClickMultiple * data.ExtraMultiple * data.ADVMultiple *
               data.ADVRestartMultiple;
  GrantPassed(*this, kRateMilestones, TotalRates);
}

void DataManager::Produce() {
  EarnPower(TotalRates * engine::FrameSeconds());
  GrantPassed(*this, kEnergyMilestones, CurPower);
  // The scene reads the ship's assembly from this; a drain must not take the ship apart.
  if (CurData->AllPower < 0) CurData->AllPower = 9999;
}

void DataManager::RunDownBoosts() {
  RunDown(CurData->ExtraRate, CurData->Timer_ExtraRate, 0);
  RunDown(CurData->ExtraMultiple, CurData->Timer_ExtraMultiple, 1);
  if (RunDown(CurData->ADVMultiple, CurData->Timer_ADV, 1)) OnAdvMulEnd(true);
}

// Uses BuildRates as last computed by UpdataRate, so that must have run since loading. A clock set
// back counts as no absence, and OutTime caps a long one. LastTime moves on at once, so the same
// absence is not credited twice.
void DataManager::OfflineEarnings() {
  PlayerData& data = *CurData;
  if (!data.IsStart) return;
  const double away = std::clamp<double>(SecondsSince(data.LastTime), 0, data.OutTime);
  data.LastTime = NowText();

  double gain = away * (BuildRates + data.ExtraRate) * data.ExtraMultiple * data.ADVRestartMultiple;
  // The advert multiplier counts only for the seconds its timer still covered. Away 600 seconds at
  // BuildRates 10, with 200 seconds left of a multiplier of 2 and the other boosts neutral, gives
  // 6,000 + 2,000 = 8,000.
  const float doubled = std::min(static_cast<float>(away), data.Timer_ADV);
  data.Timer_ADV -= doubled;
  gain += doubled * BuildRates * data.ADVRestartMultiple * (data.ADVMultiple - 1);
  EarnPower(gain);
  // Converting a double beyond the range of int64 is undefined, so the gain is bounded first.
  CurOffEaring = static_cast<std::int64_t>(std::clamp(gain, -1e18, 1e18));

  if (away < kOfflineLineSeconds || gain < 1) return;
  PostOfflineLine();
  if (away >= kOfflineOfferSeconds && GameManager::Instance().IsOpenExAdv && data.IsWarp) {
    After(0.5, [this] { OpenOfflineAdvOffer(); });
  }
}

void DataManager::PostOfflineLine() {
  Item_SystemImport& line = CurData->OutLineEarningInfo;
  line.CurChatInfo = "tx_DataMana_OfflineEaring";
  line.Earing = CurOffEaring;
  line.ID = CurChatItemInfo.empty() ? 0 : CurChatItemInfo.back()->ID;
  line.IsShow = true;
  line.CurType = ItemType::Item_SystemImport;
  line.ResUrl = kSystemLineTemplate;
  NeedRefresh_Chat = true;
}

void DataManager::OpenOfflineAdvOffer() { OnAdvOffLineOpen(true, CurOffEaring); }

// Acts only once IsShow is cleared while the visible list still holds the line. The erase count
// makes a second call do nothing.
void DataManager::ChoseOutLine() {
  Item_SystemImport& line = CurData->OutLineEarningInfo;
  if (line.IsShow || std::erase(CurChatItemInfo, &line) == 0) return;
  Panel().RefreshChatList();
  Panel().SetListBottom(false);
  OnAdvOffLineOpen(false, CurOffEaring);
}

}  // namespace velmora
