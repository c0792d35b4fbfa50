/*
 * Reads the name of a mesh and the materials to draw it with, and insists on at least one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/template.h"

namespace engine {

void MeshRenderer::Read(const Settings& settings) {
  settings.Read("mesh", Mesh);
  if (std::vector<MaterialPtr> materials; settings.Read("material", materials)) SetMaterials(materials);
  if (slots_.empty()) settings.Source.Fail("material is missing");
}

}  // namespace engine
