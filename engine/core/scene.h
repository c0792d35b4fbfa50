// The tree of nodes, and the stepping of the components that run in it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace engine {

class Scene : public System {
 public:
  Scene();

  // Always active, at the origin; everything else is below it.
  Node& Root() { return root_; }

  void Step(Phase phase) override;
  void Pause(bool paused) override;

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void Enlist(Component& component);
  void Dismiss(Component& component);
  void CloseGaps();
  template <class Visit>
  void ForEachRunning(const Visit& visit);
  void Focus(bool focused);
  void FreeDestroyed() { destroyed_.clear(); }
  void Clear();

  Node root_{""};
  std::vector<Component*> running_;  // Null where one stopped, until the next frame.
  std::vector<std::unique_ptr<Node>> destroyed_;
  bool has_gaps_ = false, has_newcomers_ = false;
};

inline Node& SceneRoot() { return Current().World().Root(); }

}  // namespace engine
