// What the application does for the scene before the game starts.
#pragma once

#include <memory>

#include "state/scene_link.h"

namespace velmora {

// Lets templates name the scene's components.
void RegisterSceneComponents();

// For DataManager::SetScene: passes what the rules ask on to the scene's managers.
std::unique_ptr<SceneLink> MakeSceneLink();

}  // namespace velmora
