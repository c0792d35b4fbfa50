// Bundles, and the index through which the game finds an asset by its asset path.
#pragma once

#include <span>
#include <string>

#include "engine/assets/bundle.h"

namespace pack {

// XML that is not well formed throws with its file and line.
void WriteBundle(const std::string& path, std::span<const engine::AssetFile> assets);

// The index of the bundles at these paths.
engine::AssetFile IndexOf(std::span<const std::string> bundle_paths);

}  // namespace pack
