/*
 * Turns a widget's attributes into a BoxStyle; whatever is not given keeps the default of its
 * field.
 */
#include "engine/ui/box_style.h"

#include "engine/ui/attributes.h"

namespace engine::ui {

BoxStyle BoxStyle::Read(Attributes& attributes) {
  BoxStyle style;
  attributes.Read("fill", style.Fill, style.FillEnd);
  // The two words stand for 0 and 1, so anything above 0 means vertical.
  if (float down = 1; attributes.ReadShare("gradient", {"horizontal", "vertical"}, down)) {
    style.FillAxis = down > 0 ? kVertical : kHorizontal;
  }
  attributes.Read("stroke", style.Stroke);
  attributes.Read("strokeWidth", style.StrokeWidth);
  attributes.Read("glow", style.Glow);
  attributes.Read("glowWidth", style.GlowWidth);
  attributes.Read("radius", style.Radius);
  return style;
}

}  // namespace engine::ui
