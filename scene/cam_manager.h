// Decides what the 3D view shows: which of the virtual cameras (its node's children) is live, how far the
// planet view stands back, and which screen effects are on.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "foundation/singleton.h"

namespace engine {
class Animator;
class MixingCamera;
class TargetGroup;
class VirtualCamera;
}  // namespace engine

namespace velmora {

class LookAtCtrl;

class CamManager : public SceneInstance<CamManager> {
 public:
  enum View : int { kSeedView, kShipView, kPlanetView };
  static constexpr float kUsualMove = 3;  // Seconds.

  void Read(const engine::Settings& settings) override;
  // Once, after the game state and before ModelManager::Init.
  void Init();
  void OnUpdata() {}
  // Applies the record's picture quality.
  void SwitchPost();
  // Makes camera `index` live. The planet view also goes to one of its four distances: to the nearest at
  // once, to the others in `speed` seconds.
  void ChangeCamState(int index, int near_star_state = 0, float speed = kUsualMove);
  // Sets a parameter of the ship cameras' animator.
  void ChangeShipCam(std::string_view bool_value, bool is_show);
  // Back to the view before the assembly.
  void RstShipCam();
  // For a new round: puts back all that the animator has moved.
  void Rst();

  int CurState = kSeedView;  // The live camera.
  std::vector<engine::Handle<engine::Node>> VirtualCams;
  engine::Handle<engine::Animator> Ani;
  engine::Handle<engine::Node> PlanetsCamPos;  // What the planet view follows.
  engine::Handle<engine::TargetGroup> TargetGroup;
  engine::Handle<LookAtCtrl> TargetCtrl;
  engine::Handle<engine::MixingCamera> MixCam;
  std::vector<engine::Handle<engine::VirtualCamera>> VCams;  // The four in the mix.
  // The main camera's colour grade, its glow and the stack that does it all.
  engine::Handle<engine::Component> Post_1, Post_2, Post_3;

 private:
  void WhenCreated() override { BecomeInstance(); }
  void MovePlanetView(int distance, float seconds);

  engine::Tween planet_move_;
};

}  // namespace velmora
