// A fixture that opens the game at any star.
#pragma once

#include <algorithm>

#include "tests/support/game_test.h"
#include "tests/support/staging.h"

class SceneTest : public GameTest {
 protected:
  void OpenAt(int star, std::uint64_t seed = 1) {
    Open(seed);
    staging::SaveAtStar(star);
    Reopen(seed);
  }

  void Reopen(std::uint64_t seed = 1) {
    velmora::Data().RefreshData();
    Open(seed);
    staging::BeginPlay();
    Frame();
  }

  // The seconds until `done` holds; `limit` if it does not by then.
  double SecondsUntil(const std::function<bool()>& done, double limit = 120) {
    double seconds = 0;
    for (; seconds < limit && !done(); seconds += kFrameSeconds) Frame();
    return std::min(seconds, limit);
  }

  static velmora::ModelManager& Models() { return velmora::ModelManager::Instance(); }

  // By its path from the models' root.
  static engine::Node& NodeAt(std::string_view path) {
    engine::Node* node = Models().Owner().Find(path);
    if (!node) throw std::invalid_argument("the scene has no " + std::string(path));
    return *node;
  }

  static int ActiveChildren(const engine::Node& node) {
    return static_cast<int>(
        std::ranges::count_if(node.Children(), [](const auto& child) { return child->IsActive(); }));
  }

  // Every running T of the scene.
  template <class T>
  static std::vector<T*> Running() {
    std::vector<T*> found;
    engine::SceneRoot().ForEachBelow([&](engine::Node& node) {
      if (T* component = node.Get<T>(); component && component->IsRunning()) found.push_back(component);
    });
    return found;
  }

  int TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count_if(
        Audio.Played, [&](const auto& sound) { return sound.Name.find(clip) != clip.npos; }));
  }
};
