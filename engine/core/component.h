// Behaviour attached to a node. A component runs while it is enabled and its node is active in the
// world. Its steps come in this order, and an exception that leaves one is only logged:
//
//   Read            once per description, when built from a template; the whole tree exists by then
//   WhenCreated     once, when its node is first active in the world
//   WhenEnabled     each time it begins to run
//   WhenStarted     once, before its first EachFrame
//   EachFrame       every frame, in the order the components began to run
//   AfterFrame      every frame, after tweens, animation and physics
//   WhenDisabled    each time it stops running
//   WhenDestroyed   once, if it was created
#pragma once

#include <cstddef>

#include "engine/core/handle.h"

namespace engine {

class Node;
class Settings;

class Component : public Object {
 public:
  // Not yet available in the constructor.
  Node& Owner() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return running_; }

  // Takes the values that a template gives; those it leaves out keep their defaults.
  virtual void Read(const Settings& /*settings*/) {}
  // The collider of `other` entered a trigger on this node, or this node's entered a trigger there.
  virtual void WhenTriggered(Node& /*other*/) {}

 protected:
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  virtual void WhenStarted() {}
  virtual void WhenPaused(bool /*paused*/) {}
  virtual void WhenFocused(bool /*focused*/) {}
  virtual void WhenDisabled() {}
  virtual void WhenDestroyed() {}

 private:
  friend class Node;
  friend class Scene;

  // Private, so that only a component without the step ends up here, and is not asked again.
  virtual void EachFrame() { has_each_frame_ = false; }
  virtual void AfterFrame() { has_after_frame_ = false; }

  // Runs whichever steps bring the component in line with its flag and its node.
  void Settle();
  void End();

  Node* node_ = nullptr;
  std::size_t place_ = 0;  // In the scene's running order.
  bool enabled_ = true, created_ = false, started_ = false, running_ = false;
  bool has_each_frame_ = true, has_after_frame_ = true;
};

}  // namespace engine
