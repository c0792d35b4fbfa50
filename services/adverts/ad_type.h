// Why a rewarded video is shown, and what analytics call that reason.
#pragma once

#include <string>

namespace velmora {

enum class ADType {
  none,
  AD_MultGain,
  AD_Unlock,
  AD_UnlockLogeer,
  AD_OffLine,
  AD_ReStart,
  AD_RT,
  AD_Plan,
  AD_DoubleReward,
  AD_AddPower,
  AD_OpenChest,
  AD_MopUp,
};

// The member's name.
std::string ToString(ADType type);

// The records' "ad_position" and "ad_position_type". Both are empty for a reason that has no offer.
struct AdPosition {
  std::string Position;
  std::string PositionType;
};
AdPosition AdPositionOf(ADType type);

}  // namespace velmora
