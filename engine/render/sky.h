// The stars, the nebula and the light of one place. The sky that began to run last is the one in
// force, so a place brings its own and the one before returns when it leaves.
#pragma once

#include "engine/core/math.h"
#include "engine/render/roster.h"

namespace engine {

class Sky : public Rostered<Sky> {
 public:
  Vec3 LightFrom{-0.72f, 0.56f, -0.45f};  // As the camera sees it, so that every view is well lit.
  Color Light{1};
  Color Ambient{0.1f, 0.12f, 0.17f, 1};
  Color Rim{0.2f, 0.4f, 0.6f, 1};  // Catches the edges that face away from the light.
  Color Shine{0, 0, 0, 1};         // Falls on what is near the origin, from the body there.

  Color Ground{0.02f, 0.03f, 0.06f, 1};
  Color Nebula{0.1f, 0.2f, 0.35f, 1};
  Color Wisps{0.25f, 0.1f, 0.3f, 1};
  Vec2 Shift{0};    // Slides the nebula, so that no two places show the same part.
  float Stars = 1;  // The share of the stars that shine.

  void Read(const Settings& settings) override;
};

}  // namespace engine
