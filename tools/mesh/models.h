#pragma once

#include <iosfwd>

#include "engine/render/art_files.h"

namespace art {

// The models of a mesh source (docs/models.md). A bad source throws a SourceError.
std::vector<engine::MeshData> BuildModels(std::istream& source);

}  // namespace art
