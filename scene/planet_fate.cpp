// The big choice's part of ModelManager. The record holds when the sequence began and how long it lasts, so
// it goes on while the game is closed.
#include <algorithm>

#include "engine/core/log.h"
#include "scene/model_manager.h"
#include "scene/models/defence_groups.h"
#include "scene/models/planet_models.h"
#include "scene/models/star_rings.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

constexpr int kReapingAchievement = 1;
constexpr int kSymbiosisAchievement = 2;

}  // namespace

void ModelManager::Reaping(bool is_init) {
  Data().GrantAchieve(kReapingAchievement);
  // Skipped on resume, where a new start time would restart the clock. It precedes the ring turn
  // because StartFinishedRings checks the fate it records.
  if (!is_init) BeginFate(Fate::Reaping);

  const auto burn = [this, is_init] { planet_->ShowReaping(is_init); };
  if (IsSiegeStar(Data().CurStarIndex)) {
    defence_->TurnRamparts();
    burn();
  } else {
    rings_->TurnForReaping(is_init, burn);
  }
}

void ModelManager::Symbiosis(bool is_init) {
  Data().GrantAchieve(kSymbiosisAchievement);
  if (!is_init) BeginFate(Fate::Symbiosis);

  const auto bloom = [this] { planet_->ShowSymbiosis(); };
  // Ring stars bloom once the elevator is up; the others have no callback to wait for.
  if (IsRingStar(Data().CurStarIndex)) return rings_->RaiseElevator(is_init, bloom);
  if (IsSiegeStar(Data().CurStarIndex)) defence_->TurnRamparts();
  bloom();
}

void ModelManager::BeginFate(int fate) {
  Record().CompletionTimes = NowText();
  Record().CurFrameIndex = fate;
  IsComplete = false;
}

void ModelManager::ResumeFate() {
  if (Record().CurFrameIndex == Fate::Undecided) return;
  if (Record().CurFrameIndex == Fate::Reaping) {
    Reaping(true);
  } else {
    Symbiosis(true);
  }
  IsComplete = false;
  // Catches up at once: a sequence that ran out in the meantime is finished here.
  FollowFate();
}

void ModelManager::FollowFate() {
  PlayerData& record = Record();
  // Once finished, IsComplete and a zero FinishTime end later calls here. ResumeFate clears
  // IsComplete, so a finished reaping is shrunk fully again.
  if (record.CurFrameIndex == Fate::Undecided || (IsComplete && record.FinishTime <= 0)) return;

  const bool reaping = record.CurFrameIndex == Fate::Reaping;
  const auto elapsed = static_cast<float>(SecondsSince(record.CompletionTimes));
  if (record.FinishTime > 0 && elapsed <= record.FinishTime) {
    // 10 of 40 seconds gives Shrink(0.25). max covers a clock that was set back, where elapsed is
    // negative.
    if (reaping) planet_->Shrink(std::max(elapsed / record.FinishTime, 0.0f));
    IsComplete = false;
  } else if (!IsComplete) {
    engine::LogInfo(reaping ? "收割完毕" : "共生完毕");
    if (reaping) planet_->Shrink(1);
    record.FinishTime = 0;
    IsComplete = true;
  }
}

}  // namespace velmora
