/*
 * Turns an advert reason into its name and analytics position, using the enum value as the index
 * into one constant table.
 */
#include "services/adverts/ad_type.h"

#include <array>

namespace velmora {
namespace {

struct Reason {
  const char* Name;
  const char* Position = "";
  const char* PositionType = "";
};

// The rows follow the order of ADType: AD_OffLine has the value 4 and finds the fifth row.
constexpr auto kReasons = std::to_array<Reason>({
    {"none"},
    {"AD_MultGain", "加速广告", "道具_2分钟双倍产出"},
    {"AD_Unlock", "章节解锁广告", "内容_解锁章节"},
    {"AD_UnlockLogeer"},
    {"AD_OffLine", "离线收益广告", "道具_1.5倍离线收益"},
    {"AD_ReStart", "重新开始广告", "道具_3倍产出"},
    {"AD_RT", "即时收益广告", "道具_5分钟产出能量"},
    {"AD_Plan", "减免广告", "道具_目标任务0.5倍能量消耗"},
    {"AD_DoubleReward"},
    {"AD_AddPower"},
    {"AD_OpenChest"},
    {"AD_MopUp"},
});
// Compares counts only, 12 rows against AD_MopUp's 11 plus 1, so two swapped rows would still
// build.
static_assert(kReasons.size() == static_cast<std::size_t>(ADType::AD_MopUp) + 1);

const Reason& ReasonOf(ADType type) { return kReasons.at(static_cast<std::size_t>(type)); }

}  // namespace

std::string ToString(ADType type) { return ReasonOf(type).Name; }

AdPosition AdPositionOf(ADType type) { return {ReasonOf(type).Position, ReasonOf(type).PositionType}; }

}  // namespace velmora
