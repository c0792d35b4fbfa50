/*
 * Turns its node a little each frame, scaled by the frame's length so that the speed does not
 * depend on the frame rate.
 */
#include "scene/models/rota.h"

#include "engine/assets/template.h"

namespace velmora {

void Rota::Read(const engine::Settings& settings) {
  settings.Read("RoteSpeed", RoteSpeed);
  settings.Read("Rot", Rot);
  settings.Read("RoteAroundSpeed", RoteAroundSpeed);
  settings.Read("Center", Center);
}

void Rota::EachFrame() {
  const float seconds = engine::FrameSeconds();
  if (RoteSpeed != 0) Owner().Rotate(Rot * (seconds * RoteSpeed));
  // Without a Center the node only spins in place.
  if (Center) Owner().RotateAround(Center->Position(), Owner().Up(), RoteAroundSpeed * seconds);
}

}  // namespace velmora
