/*
 * Lists the body with Physics while it is enabled; MoveBodies then reads its velocity each frame.
 */
#include "engine/physics/rigid_body.h"

#include "engine/assets/template.h"
#include "engine/physics/physics.h"

namespace engine {

void RigidBody::Read(const Settings& settings) {
  settings.Read("Velocity", Velocity);
  settings.Read("IsKinematic", IsKinematic);
}

void RigidBody::WhenEnabled() { Current().Use<Physics>().bodies_.push_back(this); }

void RigidBody::WhenDisabled() {
  // Otherwise a body enabled again would resume its old motion.
  Velocity = Vec3(0);
  std::erase(Current().Use<Physics>().bodies_, this);
}

}  // namespace engine
