#pragma once

#include <iosfwd>

#include "engine/render/art_files.h"

namespace art {

// The pictures of a texture source (docs/models.md). A bad source throws a SourceError.
std::vector<engine::ImageData> BakeImages(std::istream& source);

}  // namespace art
