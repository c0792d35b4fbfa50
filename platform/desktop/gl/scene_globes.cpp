/*
 * Gathers the globes in view and paints each as a flat disc turned to the eye. Add works out a
 * globe's place and facing, Draw drops the hidden ones, sorts the rest and paints them, and
 * DrawDepth puts a dome for each opaque one into the depth buffer without touching colour. The
 * list points to the materials, so these must outlive the frame's drawing.
 */
#include "platform/desktop/gl/scene_globes.h"

#include <algorithm>

#include "engine/render/projector.h"

namespace platform {
namespace {

using engine::Vec3;

constexpr int kDiscCorners = 12;  // As in shaders/globe.glsl.
constexpr float kSmallestRadius = 0.01f;

float ReachOf(const engine::Material& material) {
  return material.Has("_Reach") ? material.GetFloat("_Reach") : 1;
}

}  // namespace

void SceneGlobes::Add(const engine::Node& node, const engine::Material& material, const SceneView& view) {
  const Vec3 center = node.Position();
  const float radius = node.WorldScale().x;
  const float distance = glm::distance(center, view.Eye);
  // Outline takes the root of the squared distance less the squared radius, so an eye on or inside
  // the globe has to be turned away here.
  if (radius < kSmallestRadius || distance <= radius || !view.Sees(center, radius * ReachOf(material)))
    return;
  const auto facing = glm::mat3_cast(engine::LookRotation(center - view.Eye, view.Axes[1]));
  globes_.push_back({&material, center, radius, distance, glm::mat3_cast(node.Rotation()), facing});
}

void SceneGlobes::Draw(SceneArt& art, const SceneView& view) {
  // The test looks at a copy, since erase_if moves the elements of globes_ as it runs. With reach
  // 1, a globe of radius 2 whose centre is 1 away from that of an opaque one of radius 5 extends
  // to 3 and is dropped. The comparison is strict, so such a globe does not hide itself.
  std::erase_if(globes_, [all = globes_](const Globe& inner) {
    return std::ranges::any_of(all, [&](const Globe& outer) {
      const float reach = glm::distance(inner.Center, outer.Center) + inner.Radius * ReachOf(*inner.Material);
      return outer.Material->Opaque && reach < outer.Radius;
    });
  });
  // The key is the distance to the nearest point of the surface. About one centre at distance 10,
  // radius 2 gives 8 and radius 3 gives 7, so the outer layer is painted later, on top.
  std::ranges::stable_sort(globes_, std::greater(),
                           [](const Globe& globe) { return globe.Distance - globe.Radius; });

  for (const Globe& globe : globes_) {
    Paint(globe, *globe.Material, engine::Current().PlaySeconds(), art, view);
    if (!globe.Material->Opaque) continue;
    for (const engine::Projector* projector : engine::Projector::Running()) {
      if (projector->SharedMaterial() && projector->Reaches(globe.Center, globe.Radius)) {
        Paint(globe, *projector->SharedMaterial(), projector->SecondsRunning(), art, view);
      }
    }
  }
}

void SceneGlobes::Paint(const Globe& globe, const engine::Material& material, double seconds_running,
                        SceneArt& art, const SceneView& view) {
  const SceneShader& shader = art.UseShader(material.Shader);
  const float pixels = globe.Outline() / globe.Distance * view.PixelsPerRadian;
  const float texels = static_cast<float>(art.BindPicture(material.Texture)) / glm::two_pi<float>();
  view.Apply(shader);
  shader.Set(material);
  shader.Set("u_age", static_cast<float>(seconds_running));
  shader.Set("u_center", globe.Center);
  shader.Set("u_radius", globe.Outline());
  shader.Set("u_reach", ReachOf(material));
  shader.Set("u_pixels", pixels);
  // BindPicture's answer is taken as the texels once around the globe: 2048 gives about 326 to the
  // radian. If the outline is 81.5 pixels in radius, that is 4 texels to a pixel, and the level is
  // 2 + 0.2.
  shader.Set("u_level", std::max(0.0f, std::log2(texels / pixels) + 0.2f));
  shader.Set("u_facing", globe.Facing);
  // Facing takes the disc's axes to the world; the transposed rotation, which is its inverse, goes
  // on from there to the globe's own axes.
  shader.Set("u_to_surface", glm::transpose(globe.Turn) * globe.Facing);
  shader.Set("u_sun", view.LightFrom * globe.Facing);
  art.DrawGenerated(GL_TRIANGLE_FAN, kDiscCorners);
}

void SceneGlobes::DrawDepth(SceneArt& art, const SceneView& view) const {
  // Shader and mesh are looked up before colour writes go off, so an exception from either cannot
  // leave them off.
  const SceneShader& shader = art.UseShader("depth");
  const SceneMesh& mesh = art.Mesh("common/dome");
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const Globe& globe : globes_) {
    if (!globe.Material->Opaque) continue;
    // The dome's rim is the horizon, which lies nearer to the eye than the centre does.
    const float nearer = globe.Radius * globe.Radius / globe.Distance;
    // With radius 3 at distance 5, Outline is 3.75, nearer is 1.8 and horizon is 2.4. The depth
    // scale of 1.2 is what remains between the rim and the sphere's front.
    const float horizon = globe.Radius * globe.Radius / globe.Outline();
    engine::Mat4 dome(glm::mat3(globe.Facing[0] * horizon, globe.Facing[1] * horizon,
                                globe.Facing[2] * (globe.Radius - nearer)));
    dome[3] = {globe.Center - globe.Facing[2] * nearer, 1};
    shader.Set("u_to_clip", view.ToClip * dome);
    mesh.Draw(0);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace platform
