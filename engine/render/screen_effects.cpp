/*
 * Reads the settings of the picture's treatments. CinematicStack hands the same settings to its
 * grade and its glow, so their names stand side by side and must not clash.
 */
#include "engine/render/screen_effects.h"

#include "engine/assets/template.h"

namespace engine {

void GradeSettings::Read(const Settings& settings) {
  settings.Read("Vignette", Vignette);
  settings.Read("Contrast", Contrast);
  settings.Read("Saturation", Saturation);
  settings.Read("Shadows", Shadows);
}

void GlowSettings::Read(const Settings& settings) {
  settings.Read("Threshold", Threshold);
  settings.Read("Strength", Strength);
}

void CinematicStack::Read(const Settings& settings) {
  Grade.Read(settings);
  Bloom.Read(settings);
  settings.Read("Veil", Veil);
  settings.Read("Fringe", Fringe);
}

}  // namespace engine
