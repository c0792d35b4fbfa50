/*
 * Ends the old scene before adding the new one, which the loop would otherwise destroy too.
 */
#include "engine/assets/scene_load.h"

#include "engine/core/scene.h"

namespace engine {

void SceneLoad::Activate() {
  for (const Handle<Node>& node : SceneRoot().Children()) {
    if (node && !node->SurvivesSceneLoads) node->Destroy();
  }
  scene_->Instantiate(SceneRoot());
  activated_ = true;
}

}  // namespace engine
