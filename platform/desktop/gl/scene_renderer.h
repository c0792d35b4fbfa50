// Draws the running engine's 3D scene from its main camera. Make, use and destroy it with the GL
// context current. Art that is missing is logged once and left out; the rest is still drawn.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "platform/desktop/gl/scene_finish.h"
#include "platform/desktop/gl/scene_globes.h"
#include "platform/desktop/gl/scene_meshes.h"
#include "platform/desktop/gl/scene_sky.h"

namespace platform {

class SceneRenderer {
 public:
  // A picture is drawn in these steps, in this order.
  enum class Step { Backdrop, Foreground, Finish };

  // Covers all of the framebuffer, which needs no depth buffer, and leaves it bound with the
  // depth test and culling off.
  void Draw(GLuint framebuffer, glm::ivec2 size);
  // Takes some of the steps of a picture, without supersampling, for a view that may lag a frame or two
  // behind the scene. The picture is whole in the framebuffer once its last step is taken.
  void DrawSteps(GLuint framebuffer, glm::ivec2 size, std::initializer_list<Step> steps);

 private:
  void Run(GLuint framebuffer, glm::ivec2 size, std::initializer_list<Step> steps, bool supersampled);
  void Gather(const SceneView& view);
  void DrawBackdrop(const engine::Camera& camera, const SceneView& view, glm::ivec2 size);
  void DrawForeground(const SceneView& view, glm::ivec2 size);
  void Attempt(const auto& step);

  SceneArt art_;
  SceneSky sky_;
  SceneGlobes globes_;
  SceneMeshes meshes_;
  SceneSprites sprites_, backdrop_sprites_;
  SceneCoverage coverage_;
  SceneFinish finish_;
  SceneTarget foreground_{true}, picture_;
  engine::Sky plain_sky_;
  std::vector<engine::Spark> sparks_;
  std::set<std::string> reported_;
};

}  // namespace platform
