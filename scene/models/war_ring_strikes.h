// The blows that the war ring deals and takes. It sits on the WarRing's node.
#pragma once

#include <functional>

#include "engine/core/node.h"

namespace engine {
class LineRenderer;
class Projector;
}  // namespace engine

namespace velmora {

class WarRing;

class WarRingStrikes : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Handle<engine::LineRenderer> Plasma_WarRing;
  engine::Handle<engine::Node> Planet;
  // The two auras creep over a planet that was hit, and then the sphere swallows it.
  engine::Handle<engine::Projector> Aura_I, Aura_II;
  engine::Handle<engine::Node> AuraSphere;

  void Read(const engine::Settings& settings) override;
  void Reset();

  // They call back after 7, 10 and 18 seconds.
  void Strike(Action on_end);
  void HitCover(int index, Action on_end);
  void HitPlanet(Action on_end);

 private:
  WarRing& Ring() const;
  void HideBeam();
};

}  // namespace velmora
