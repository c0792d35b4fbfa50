/*
 * Reads a sky's light, colours and stars. Templates use these strings, which now match the fields,
 * so rename both together.
 */
#include "engine/render/sky.h"

#include "engine/assets/template.h"

namespace engine {

void Sky::Read(const Settings& settings) {
  settings.Read("LightFrom", LightFrom);
  settings.Read("Light", Light);
  settings.Read("Ambient", Ambient);
  settings.Read("Rim", Rim);
  settings.Read("Shine", Shine);
  settings.Read("Ground", Ground);
  settings.Read("Nebula", Nebula);
  settings.Read("Wisps", Wisps);
  settings.Read("Shift", Shift);
  settings.Read("Stars", Stars);
}

}  // namespace engine
