// Sprites of light. Particles keep no state: where each one is follows from the seconds since the
// component began to run, so they cost nothing until drawn and never touch the game's dice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/roster.h"

namespace engine {

// One sprite, in the world.
struct Spark {
  Vec3 Position;
  Vec3 Streak;  // From its tail to its head; zero for a round one.
  float Size;
  Vec3 Light;
};

// A burst, or with Loop a steady stream, in the node's space. A pair is the least and the most.
class Particles : public Rostered<Particles> {
 public:
  std::string Texture = "sprites/glow";
  bool Backdrop = false;  // Drawn behind all solids, which is far cheaper for large sprites.
  int Count = 1;
  bool Loop = false;
  float Delay = 0;
  Vec2 Life{1};

  Vec2 Radius{0};  // How far out a particle is born, in a random direction...
  Vec3 Spread{1};  // ...which is weighted by this: "1 0 1" is a ring.
  Vec3 Box{0};     // The size of a box over which the births are scattered as well.
  Vec2 Speed{0};   // Along that direction; below zero it falls inwards.
  Vec3 Drift{0};   // A velocity that all share.
  float Drag = 0;
  float Swirl = 0;    // Degrees a second about y.
  float Stretch = 0;  // Seconds of its motion that a particle is smeared over.

  Vec2 Size{1};  // At birth and at death, as are the colours.
  Color StartColor{1};
  Color EndColor{1};
  float FadeIn = 0.05f;  // The share of its life that a particle takes to appear; then it fades out.

  // Appends the particles alive now.
  void Emit(std::vector<Spark>& sparks) const;

  void Read(const Settings& settings) override;

 private:
  void WhenEnabled() override;

  std::uint32_t seed_ = 0;
};

// One steady sprite at the node: a glare, or with Length a bolt that trails behind it.
class Halo : public Rostered<Halo> {
 public:
  std::string Texture = "sprites/glow";
  bool Backdrop = false;
  Color Tint{1};
  float Size = 1;
  float Length = 0;

  Spark AsSpark() const;

  void Read(const Settings& settings) override;
};

}  // namespace engine
