// The look of a rounded box: any of a fill, an outline and a glow around it.
#pragma once

#include "engine/ui/geometry.h"

namespace engine::ui {

class Attributes;

struct BoxStyle {
  Color Fill{0, 0, 0, 0};
  Color FillEnd{0, 0, 0, 0};  // The fill shades into this along FillAxis.
  Axis FillAxis = kVertical;
  Color Stroke{0, 0, 0, 0};
  float StrokeWidth = 2;
  Color Glow{0, 0, 0, 0};
  float GlowWidth = 24;
  float Radius = 0;

  static BoxStyle Read(Attributes& attributes);
  static BoxStyle Plain(Color fill, float radius = 0) {
    return {.Fill = fill, .FillEnd = fill, .Radius = radius};
  }
  bool IsBlank() const { return Fill.a <= 0 && FillEnd.a <= 0 && Stroke.a <= 0 && Glow.a <= 0; }
};

}  // namespace engine::ui
