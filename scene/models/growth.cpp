/*
 * Turns a facility's count into a ratio, the ratio into a number of models, and that number into
 * active nodes.
 */
#include "scene/models/growth.h"

#include <algorithm>
#include <utility>

#include "scene/surroundings.h"

namespace velmora {

bool Growth::Update() {
  const Item_Project& facility = Data().FacilityAt(facility_);
  const int divisor = measure_ == kOfMax ? facility.CurMaxNum : facility.NeedValue;
  if (divisor <= 0 && facility.CurCount > 0) return false;
  const float ratio = divisor > 0 ? static_cast<float>(facility.CurCount) / static_cast<float>(divisor) : 0;
  return std::exchange(ratio_, ratio) != ratio;
}

int Growth::CountOf(int models) const {
  // A count of 5 out of 10 gives 0.5, which with 4 models reaches 2/4 but not 3/4, so the answer
  // is 2.
  int count = 0;
  while (count < models && ratio_ >= static_cast<float>(count + 1) / static_cast<float>(models)) ++count;
  return count;
}

Models ActivateUpTo(const Models& models, int count) {
  auto shown = std::ranges::count_if(models, [](const auto& model) { return model->IsActive(); });
  Models added;
  // With only the third of four active and a count of 2, the first is switched on and the loop
  // stops.
  for (const auto& model : models) {
    if (shown >= count) break;
    if (model->IsActive()) continue;
    model->SetActive(true);
    added.push_back(model);
    ++shown;
  }
  return added;
}

}  // namespace velmora
