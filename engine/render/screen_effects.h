// The three treatments of the finished picture. Each applies while it is enabled on the camera's node.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct GradeSettings {
  float Vignette = 0;
  float Contrast = 0;  // 0 leaves the tones alone; 1 is a full S-curve.
  float Saturation = 1;
  Vec3 Shadows{0};  // Added to the dark tones.

  void Read(const Settings& settings);
};

struct GlowSettings {
  float Threshold = 0.6f;  // Only what is brighter than this glows.
  float Strength = 0;

  void Read(const Settings& settings);
};

class ColorGrade : public Component {
 public:
  GradeSettings Grade{0.45f, 0.22f, 1.06f, {0, 0.006f, 0.016f}};

  void Read(const Settings& settings) override { Grade.Read(settings); }
};

class Glow : public Component {
 public:
  GlowSettings Bloom{0.68f, 0.6f};

  void Read(const Settings& settings) override { Bloom.Read(settings); }
};

// Grading and glow together, with a wide veil of light and a lens's coloured fringes.
class CinematicStack : public Component {
 public:
  GradeSettings Grade{0.55f, 0.26f, 1.08f, {0, 0.008f, 0.022f}};
  GlowSettings Bloom{0.68f, 0.5f};
  float Veil = 0.55f;
  float Fringe = 0.003f;  // How far the colours part in the corners, as a share of the picture.

  void Read(const Settings& settings) override;
};

}  // namespace engine
