/*
 * Turns mesh renderers into a list of pieces, one for each material slot that shows, and draws
 * that list a pass at a time. Add skips what is tiny, out of view or wholly faded and hands the
 * mesh's lamps on as sprites; Cover marks the boxes of the foreground pieces. Pieces hold pointers
 * to nodes, materials and meshes, so these must stay in place until the frame is drawn.
 */
#include "platform/desktop/gl/scene_meshes.h"

#include <algorithm>
#include <bit>

#include "engine/core/node.h"

namespace platform {
namespace {

using engine::Material;
using engine::RenderPass;
using engine::Vec3;

constexpr float kSmallestScale = 1e-3f;

// How much of a mesh its material lets appear, from 0 to 1.
float PresenceOf(const Material& material, double seconds_running) {
  const float shown = material.GetFloat("_ShapeEnd");
  // A shape end of 1 with a stealth of 0.25 gives 0.75; anything below 1 makes a solid piece draw
  // as dissolving.
  if (material.Pass == RenderPass::Solid) return shown * (1 - material.GetFloat("_Stealth"));
  const float onset = material.GetFloat("_Onset");
  // Halfway through the onset smoothstep gives half of what is shown. With an onset of 0 and time
  // counted from 0, smoothstep is not reached, which matters because its two edges must differ.
  return seconds_running < onset ? shown * glm::smoothstep(0.0f, onset, static_cast<float>(seconds_running))
                                 : shown;
}

// What a material multiplies its powered paints and lamps by.
Vec3 PowerOf(const Material& material) {
  if (material.Pass != RenderPass::Solid) return material.GetColor("_Color");
  return material.GetColor("_EmissionColor") +
         material.GetColor("_EmissiveColor") * material.GetFloat("_PBREmissiveIntensity") / 4.0f;
}

float BlinkOf(const engine::MeshLamp& lamp, float time) {
  if (lamp.BlinkPeriod <= 0) return 1;
  // The lamp's place sets its turn, so rows of lamps chase.
  const float turn = glm::dot(std::bit_cast<Vec3>(lamp.Position), Vec3(0.05f, 0.07f, 0.11f));
  const float phase = glm::fract(time / lamp.BlinkPeriod + turn);
  // A quick flash with a slow tail: 0.12 at phase 0, about 1.01 at phase 0.06, and down to about
  // 0.13 at the end of the period.
  return 0.12f + 1.2f * glm::smoothstep(0.0f, 0.06f, phase) * std::exp(-5 * phase);
}

}  // namespace

void SceneMeshes::Add(const engine::MeshRenderer& renderer, SceneArt& art, const SceneView& view,
                      SceneSprites& lamps) {
  static const std::string kLampPicture = "sprites/glow";
  const engine::Node& node = renderer.Owner();
  const Vec3 scale = glm::abs(node.WorldScale());
  if (std::min({scale.x, scale.y, scale.z}) < kSmallestScale) return;
  const SceneMesh& mesh = art.Mesh(renderer.Mesh);
  const Vec3 center = node.ToWorld(mesh.Center);
  if (!view.Sees(center, glm::length(mesh.Extent * scale))) return;

  for (std::size_t slot = 0; slot < mesh.SlotEnds.size(); ++slot) {
    const Material& material =
        *renderer.SharedMaterial(std::min(static_cast<int>(slot), renderer.MaterialCount() - 1));
    const float presence = PresenceOf(material, renderer.SecondsRunning());
    if (presence <= 0) continue;
    draws_.push_back({&node, &material, &mesh, slot, glm::distance(center, view.Eye), presence});

    const Vec3 power = PowerOf(material);
    for (const engine::MeshLamp& lamp : mesh.Lamps) {
      if (lamp.Slot != slot) continue;
      const Vec3 light = std::bit_cast<Vec3>(lamp.Color) * (lamp.Powered ? power : Vec3(1));
      lamps.Add(kLampPicture,
                {node.ToWorld(std::bit_cast<Vec3>(lamp.Position)), Vec3(0), lamp.Size * scale.x,
                 light * presence * BlinkOf(lamp, view.Time)},
                view);
    }
  }
}

void SceneMeshes::Cover(SceneCoverage& coverage, const SceneView& view) const {
  for (const Piece& piece : draws_) {
    // Backdrop pieces are drawn straight into the picture, so the foreground's copy need not reach
    // them.
    if (piece.Material->Pass == RenderPass::Backdrop) continue;
    const engine::Mat4 to_clip = view.ToClip * piece.Node->WorldMatrix();
    std::array<engine::Vec4, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // The bits of i pick a side on each axis: 5 gives (1, 0, 1), which becomes (1, -1, 1).
      const Vec3 side = Vec3(i % 2, i / 2 % 2, i / 4) * 2.0f - 1.0f;
      corners[i] = to_clip * engine::Vec4(piece.Mesh->Center + piece.Mesh->Extent * side, 1);
    }
    coverage.Mark(corners);
  }
}

void SceneMeshes::Draw(RenderPass pass, SceneArt& art, const SceneView& view) {
  if (pass == RenderPass::Solid) {
    // Whole pieces go first, nearest first, so that their depth rejects what lies behind before it
    // is shaded; dissolving ones follow. The order stays in draws_ for a Light pass drawn after
    // this one.
    std::ranges::sort(draws_, {},
                      [](const Piece& piece) { return std::pair(piece.IsDissolving(), piece.Distance); });
    art.BindPatterns();
  }
  const SceneShader* shader = nullptr;
  const Piece* previous = nullptr;
  for (const Piece& piece : draws_) {
    const Material& material = *piece.Material;
    if (material.Pass != pass) continue;
    // Programs are switched only between neighbours that differ. A solid piece's presence comes
    // from its material alone, so pieces with one material dissolve alike. A change of variant
    // therefore brings a change of material too, and the new program gets its material's uniforms
    // below.
    if (!previous || previous->Material->Shader != material.Shader ||
        previous->IsDissolving() != piece.IsDissolving()) {
      shader = &art.UseShader(material.Shader, piece.IsDissolving() ? "DISSOLVING" : "PLAIN");
      view.Apply(*shader);
    }
    if (!previous || previous->Material != &material) {
      shader->Set(material);

      shader->Set("u_power", PowerOf(material));
      if (!material.Texture.empty()) art.BindPicture(material.Texture);
    }
    shader->Set("u_presence", piece.Presence);
    shader->Set("u_to_world", piece.Node->WorldMatrix());
    shader->Set("u_turn", glm::mat3_cast(piece.Node->Rotation()));
    piece.Mesh->Draw(piece.Slot);
    previous = &piece;
  }
}

}  // namespace platform
