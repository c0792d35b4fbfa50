// The one kind of value in a texture source: a vector of three numbers at every texel. A plain
// number is the same in all three, and a value that is the same at every texel is stored once.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

namespace art {

struct Field {
  std::vector<glm::vec3> Texels;

  Field() = default;
  explicit Field(glm::vec3 everywhere) : Texels{everywhere} {}

  glm::vec3 operator[](std::size_t texel) const { return Texels[Texels.size() == 1 ? 0 : texel]; }
};

// The field that `at(texel)` describes, as large as the largest of `inputs`.
Field Generate(const std::vector<Field>& inputs, auto at) {
  std::size_t size = 1;
  for (const Field& input : inputs) size = std::max(size, input.Texels.size());
  Field result;
  result.Texels.resize(size);
  for (std::size_t texel = 0; texel < size; ++texel) result.Texels[texel] = glm::vec3(at(texel));
  return result;
}

}  // namespace art
