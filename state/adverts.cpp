// The rewards for watched adverts, and their daily quotas.
#include <algorithm>

#include "foundation/game_manager.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

constexpr float kSecondsPerVideo = 120;
constexpr float kMostDoubledSeconds = 1440;
constexpr double kSecondsBetweenOffers = 300;

}  // namespace

void DataManager::AdvPlaySuc() {
  // While IsFirstClickAdvMult is set, a watched advert costs nothing from the daily quota.
  if (!CurData->IsFirstClickAdvMult) --CurData->CurMultAdvNum;
  // Time adds up to a ceiling: 1400 seconds left plus 120 would be 1520 and is cut to 1440.
  CurData->Timer_ADV = std::clamp(CurData->Timer_ADV + kSecondsPerVideo, 0.0F, kMostDoubledSeconds);
  CurData->ADVMultiple = 2;
}

void DataManager::AdvPlayFai() { GameManager::EditorLog("广告播放失败"); }

void DataManager::AdvUnlockSuc() {
  ++CurData->CurUnlockNum;
  --CurData->CurUnlockAdvNum;
  // Energy grows by 15 percent, so 200 becomes 230.
  SetPower(CurData->CurPower * 1.15F);
}

void DataManager::AddExOfflineEarn() { AddPower(static_cast<float>(CurOffEaring) * 0.5F); }

void DataManager::AddExRTEarn(int seconds) { AddPower(BuildRates * static_cast<float>(seconds)); }

void DataManager::ShowAdvMul() {
  if (!GameManager::Instance().IsOpenExAdv || CurData->CurMultAdvNum <= 0) return;
  const double now = engine::Current().PlaySeconds();
  // org_open_time_ is empty until the first offer, which therefore need not wait.
  if (org_open_time_ && now - *org_open_time_ < kSecondsBetweenOffers) return;
  org_open_time_ = now;
  OnAdvMulOpen(true);
}

void DataManager::AdvDailyUpdate(std::string_view time_of_day) {
  PlayerData& data = *CurData;
  // A negative result means the refresh time still lies ahead.
  if (SecondsSince(data.AdvRefreshTime) < 0) return;
  data.AdvRefreshTime = TomorrowText(time_of_day);
  // Quotas are only filled up, never added to: 2 left of 5 becomes 5, and a full one raises no
  // event.
  if (data.CurMultAdvNum < data.MaxMultAdvNum) {
    data.CurMultAdvNum = data.MaxMultAdvNum;
    OnAdvUpdate();
  }
  if (data.CurUnlockAdvNum < data.MaxUnlockAdvNum) {
    data.CurUnlockAdvNum = data.MaxUnlockAdvNum;
    OnUnlockAdvUpdate();
  }
}

}  // namespace velmora
