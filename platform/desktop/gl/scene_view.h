// What every part of one frame needs to know: where it is seen from, when, and in what light.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "platform/desktop/gl/scene_gl.h"

namespace platform {

struct SceneView {
  SceneView(const engine::Camera& camera, const engine::Sky& sky, glm::ivec2 size);

  bool Sees(const engine::Vec3& center, float radius) const;
  // Fills the uniforms that shaders/common.glsl declares.
  void Apply(const SceneShader& shader) const;

  const engine::Sky& Sky;
  engine::Vec3 Eye;
  glm::mat3 Axes;          // The camera's right, up and forward.
  engine::Vec3 LightFrom;  // In the world.
  engine::Mat4 ToClip;
  engine::Vec2 Slope;  // How far the picture's edges lie to the side, one unit ahead.
  float PixelsPerRadian;
  float Time;
};

}  // namespace platform
