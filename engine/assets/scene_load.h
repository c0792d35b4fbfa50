// Changing the scene. A scene is a template of the bundle "scene"; loading one ends every node but those
// that survive scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"

namespace engine {

// The files of the application's scenes; a scene's index is its place here.
struct SceneList {
  std::vector<std::string> Files;
};

// A scene that is read but held back until Activate.
class SceneLoad {
 public:
  static constexpr float kReady = 0.9f;

  explicit SceneLoad(const std::string& file) : scene_(LoadAsset<const Template>("scene", file)) {}
  explicit SceneLoad(int index) : SceneLoad(Current().Use<SceneList>().Files.at(index)) {}

  // Scenes are small enough to be read at once, so a load is ready as soon as it exists.
  float Progress() const { return activated_ ? 1 : kReady; }
  void Activate();

 private:
  std::shared_ptr<const Template> scene_;
  bool activated_ = false;
};

}  // namespace engine
