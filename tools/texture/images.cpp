/*
 * Bakes a texture source line by line. A `canvas` line sets the size and fills the variables u, v
 * and p; assignments add variables, and `image` lines turn expressions into bytes. The canvas and
 * its variables carry over from line to line, so a line can use only what stands above it, and a
 * new canvas clears them. Pictures come out in source order.
 */
#include "tools/texture/images.h"

#include <glm/gtc/constants.hpp>
#include <istream>

#include "tools/texture/line_reader.h"

namespace art {
namespace {

// A field that varies takes twelve bytes a texel, so about 200 MB at the largest size.
constexpr float kLargestSide = 4096;

class Baker {
 public:
  std::vector<engine::ImageData> Images;

  void ReadLine(std::string_view text, int line_number) {
    LineReader line(text, line_number, canvas_);
    if (line.AtEnd()) return;
    const std::string word = line.Name();
    if (word == "canvas") {
      StartCanvas(line);
    } else if (canvas_.Width == 0) {
      line.Fail("a `canvas` comes first");
    } else if (word == "image") {
      AddImage(line);
    } else {
      line.Expect('=');
      // The right side is worked out before the name is added, so `a = a + 1` fails when `a` has
      // no value yet instead of reading an empty field.
      canvas_.Variables[word] = line.Expression();
    }
    if (!line.AtEnd()) line.Fail("there is more on the line than makes sense");
  }

 private:
  void StartCanvas(LineReader& line) {
    kind_ = line.Name();
    if (kind_ != "globe" && kind_ != "tile" && kind_ != "strip" && kind_ != "sprite") {
      line.Fail("a canvas is a globe, tile, strip or sprite");
    }
    const glm::vec2 size{line.Number(), line.Number()};
    // Turns away fractions, sizes below 1 or above the limit, and NaN, which is unequal to
    // everything.
    if (size != glm::clamp(glm::floor(size), 1.0f, kLargestSide)) line.Fail("no canvas has that size");
    canvas_ = {static_cast<std::size_t>(size.x), static_cast<std::size_t>(size.y), {}};

    Field &u = canvas_.Variables["u"], &v = canvas_.Variables["v"], &p = canvas_.Variables["p"];
    for (std::size_t texel = 0; texel < canvas_.Width * canvas_.Height; ++texel) {
      // Half a texel is added to sample at the centres: a width of 4 gives u = 0.125, 0.375, 0.625
      // and 0.875.
      const glm::vec2 uv = (glm::vec2(texel % canvas_.Width, texel / canvas_.Width) + 0.5f) / size;
      u.Texels.emplace_back(uv.x);
      v.Texels.emplace_back(uv.y);
      p.Texels.push_back(PointAt(uv));
    }
  }

  // Sprites run from -1 to 1 around their middle. A globe gets points on the unit sphere, where
  // the left and right edges meet, so noise taken at `p` shows no seam.
  glm::vec3 PointAt(glm::vec2 uv) const {
    if (kind_ == "sprite") return {uv * 2.0f - 1.0f, 0};
    if (kind_ != "globe") return {uv, 0};
    const glm::vec2 angle = (uv - 0.5f) * glm::vec2(glm::two_pi<float>(), glm::pi<float>());
    return {std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y), -std::cos(angle.x) * std::cos(angle.y)};
  }

  void AddImage(LineReader& line) {
    engine::ImageData image;
    image.Name = line.Name();
    image.Width = static_cast<int>(canvas_.Width);
    image.Height = static_cast<int>(canvas_.Height);
    image.RepeatsU = kind_ != "sprite";
    image.RepeatsV = kind_ == "tile";
    line.Expect('=');
    const Field color = line.Expression();
    const Field alpha = line.Accept(',') ? line.Expression() : Field(glm::vec3(1));
    for (std::size_t texel = 0; texel < canvas_.Width * canvas_.Height; ++texel) {
      const glm::vec4 rgba(color[texel], alpha[texel].x);
      // Has to precede the conversion, since NaN has no defined value as a byte.
      if (glm::any(glm::isnan(rgba))) line.Fail("a texel is not a number");
      // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255.
      const glm::u8vec4 bytes(glm::clamp(rgba, 0.0f, 1.0f) * 255.0f + 0.5f);
      image.Rgba.insert(image.Rgba.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
    }
    Images.push_back(std::move(image));
  }

  Canvas canvas_;
  std::string kind_;
};

}  // namespace

std::vector<engine::ImageData> BakeImages(std::istream& source) {
  Baker baker;
  int line_number = 0;
  for (std::string line; std::getline(source, line);) baker.ReadLine(line, ++line_number);
  // A member is not moved out by a plain return, which would copy every picture.
  return std::move(baker.Images);
}

}  // namespace art
