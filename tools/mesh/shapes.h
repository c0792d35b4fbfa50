// The shapes a mesh source can name (docs/models.md describes each). A shape is built about the
// origin of the builder's current transform.
#pragma once

#include <map>
#include <string>

#include "tools/mesh/mesh_builder.h"
#include "tools/mesh/statement.h"

namespace art {

using Palette = std::map<std::string, Paint>;

// Adds the shape that the statement names; false when its verb is no shape.
bool AddShape(const Statement& statement, const Palette& palette, MeshBuilder& mesh);

}  // namespace art
