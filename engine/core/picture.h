// Pixels in memory, and their PNG form.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Pixels{};  // Red, green, blue, alpha (not premultiplied); top row first.

  // Both throw when they cannot do it.
  static Picture FromPng(std::string_view bytes);
  // The width and height, read from the header alone.
  static glm::ivec2 PngSize(std::string_view bytes);
  std::string ToPng() const;
};

}  // namespace engine
