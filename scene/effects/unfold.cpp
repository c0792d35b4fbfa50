#include "scene/effects/unfold.h"

#include <algorithm>

#include "engine/assets/template.h"

namespace velmora {

void Unfold::Read(const engine::Settings& settings) {
  settings.Read("From", From);
  settings.Read("Until", Until);
  settings.Read("Start", Start);
  settings.Read("Of", Of);
  if (Until <= 0 || From <= Until) settings.Source.Fail("From and Until are scales, From the larger");
  if (Start < 0 || Start > Until) settings.Source.Fail("Start lies between 0 and Until");
  if (Of < 1) settings.Source.Fail("Of counts the steps up to the gathering node, from 1");
}

// Each frame after the tweens, so that the part is drawn at the size that goes with the gathering's scale of
// that frame.
void Unfold::Pose() {
  const engine::Node* gathering = &Owner();
  for (int step = 0; step < Of && gathering; ++step) gathering = gathering->Parent();
  const float scale = gathering ? gathering->LocalScale().x : 1;
  if (scale <= 0) return Owner().SetLocalScale(engine::Vec3(0));
  if (scale <= Until) return Owner().SetLocalScale(engine::Vec3(1));
  const float gathered = std::clamp((From - scale) / (From - Until), 0.0f, 1.0f);
  Owner().SetLocalScale(engine::Vec3((Start + (Until - Start) * gathered) / scale));
}

}  // namespace velmora
