/*
 * Turns a name such as Value_03 into a view of Values[2], which EachFrame then copies into the
 * weight of member 2.
 */
#include "scene/look_at_ctrl.h"

#include "engine/assets/template.h"

namespace velmora {

void LookAtCtrl::Read(const engine::Settings& settings) { settings.Read("CineTarget", CineTarget); }

std::span<float> LookAtCtrl::AnimatedValue(std::string_view name) {
  for (std::size_t i = 0; i < Values.size(); ++i) {
    if (name == "Value_0" + std::to_string(i + 1)) return NumbersOf(Values[i]);
  }
  // An empty span marks an unknown name.
  return {};
}

void LookAtCtrl::EachFrame() {
  if (!CineTarget) return;
  for (std::size_t i = 0; i < Values.size(); ++i) CineTarget->Members.at(i).Weight = Values[i];
}

}  // namespace velmora
