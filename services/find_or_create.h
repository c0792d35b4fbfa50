// A single instance that, unlike a SingletonMono, may also be placed in the scene by hand.
#pragma once

#include <string>

#include "engine/core/scene.h"

namespace velmora {

// The scene's first T, or else a new one on a new node of that name. Either survives scene loads.
template <class T>
T& FindOrCreate(const std::string& node_name) {
  auto& kept = engine::Current().Use<engine::Handle<T>>();
  if (kept) return *kept;
  engine::SceneRoot().ForEachBelow([&](engine::Node& node) {
    if (!kept) kept = node.Get<T>();
  });
  if (!kept) kept = &engine::GetOrAddComponent<T>(engine::SceneRoot().AddChild(node_name));
  kept->Owner().SurvivesSceneLoads = true;
  return *kept;
}

}  // namespace velmora
