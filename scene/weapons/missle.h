// A nuclear missile of the story. It climbs for 3 seconds, turns for 5 and then homes on the target building
// that stands. When none does, or that one falls first, it goes back to the pool.
#pragma once

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace engine {
class RigidBody;
}

namespace velmora {

class Missle : public engine::Component {
 public:
  enum class MissileType : int {
    NuclearBomb,
    UniteNuclear,  // One of a salvo, which is its parent and is what the pool holds.
  };

  MissileType CurType = MissileType::NuclearBomb;
  engine::Vec3 PrePos{0}, PreEru{0};  // Where it is launched, and its Euler angles there.
  engine::Handle<engine::Node> Target;
  float Speed = 0;

  // PrePos and PreEru are the node's own, unless the template gives them.
  void Read(const engine::Settings& settings) override;
  void WhenTriggered(engine::Node& other) override;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override { CutEngine(); }
  void EachFrame() override;

  engine::Node& Pooled() const;
  // Puts it on its launch pad, ready to fly or spent.
  void Rest(bool ready);
  void CutEngine();

  engine::Handle<engine::RigidBody> rig_;
  bool is_orbital_ = false;  // The climb has just ended.
  bool is_find_ = false;     // It homes.
  engine::Tween course_, throttle_;
};

}  // namespace velmora
