/*
 * Builds a running game in one constructor: it registers the component names, picks the scene
 * file, loads it and runs a frame, in which the start-up component does its work. InitEnd then
 * tells whether that work reached its end.
 */
#include "app/game.h"

#include <stdexcept>

#include "app/debug_scenes.h"
#include "app/sequences.h"
#include "engine/assets/scene_load.h"
#include "engine/components.h"
#include "foundation/fps_logger.h"
#include "foundation/game_manager.h"
#include "foundation/replacers.h"
#include "scene/scene_setup.h"

namespace velmora {

void RegisterComponents() {
  engine::RegisterEngineComponents();
  RegisterSceneComponents();
  RegisterDebugComponents();
  engine::RegisterComponent<GameManager>("GameManager");
  engine::RegisterComponent<T_FPSLogger>("T_FPSLogger");
  engine::RegisterComponent<TextReplace>("TextReplace");
  engine::RegisterComponent<ImgReplace>("ImgReplace");
  engine::RegisterComponent<CodeTextReplace>("CodeTextReplace");
  engine::RegisterComponent<CodeImgReplace>("CodeImgReplace");
  engine::RegisterComponent<Sequences>("Sequences");
}

Game::Game(engine::Platform platform, std::uint64_t seed, const std::string& debug_scene)
    : engine_(std::move(platform), seed) {
  RegisterComponents();
  // The list holds a single file, so index 0 below is the chosen one: an empty name gives
  // main.xml, and "effects" gives debug/effects.xml.
  engine_.Use<engine::SceneList>().Files = {debug_scene.empty() ? "main.xml"
                                                                : "debug/" + debug_scene + ".xml"};
  engine::SceneLoad(0).Activate();
  engine_.Frame(0);
  if (!GameManager::Instance().InitEnd) throw std::runtime_error("the game could not start");
}

}  // namespace velmora
