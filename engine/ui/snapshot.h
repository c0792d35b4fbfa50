// Draws the interface into a picture on the processor, so it works without a window.
#pragma once

#include "engine/core/picture.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {

class Widget;

// A widget by itself on a clear ground, at `scale` pixels to the design unit. It need not be on the stage.
Picture Render(Widget& widget, float scale = 1);

// Blends a frame over a picture of the same size.
void Rasterise(const DrawList& list, Picture& onto);

}  // namespace engine::ui
