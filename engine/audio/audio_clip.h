// A sound, kept as MP3 until a device plays it.
#pragma once

#include <string>

#include "engine/assets/bundle.h"

namespace engine {

struct AudioClip {
  // Throws when the file holds no MP3 frame.
  explicit AudioClip(AssetFile file);

  std::string Name;  // Without its extension.
  std::string Mp3;
  float Seconds = 0;
};

}  // namespace engine
