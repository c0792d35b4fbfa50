#pragma once

#include "platform/desktop/gl/scene_art.h"
#include "platform/desktop/gl/scene_view.h"

namespace platform {

// Covers the target with the nebula and the stars, and leaves blending on.
void DrawSky(SceneArt& art, const SceneView& view);

}  // namespace platform
