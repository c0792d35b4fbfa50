// The pictures that can be shared. Those drawn beforehand are in data/resources/Share.
#pragma once

#include <optional>
#include <string>

#include "engine/core/picture.h"

namespace velmora {

// By a path such as "Share/Person_3", in the current language's script. Nothing when there is no such
// picture.
std::optional<engine::Picture> LoadSharePicture(const std::string& path);

// The postcard from a star: its frame and words around a band of `screen`. Nothing when one of its
// pictures is missing.
std::optional<engine::Picture> MakeShareCard(int star, const engine::Picture& screen);

}  // namespace velmora
