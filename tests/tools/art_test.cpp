/*
 * Runs small mesh and texture sources through the converters and compares the results with figures
 * worked out by hand. Mesh cases go through Model, which wraps a body in a paint and a model, and
 * are measured by volume, index counts or lamps. Faulty sources go through ErrorOf, which turns
 * the exception into text with its line. The last test writes a mesh in the binary library form
 * and reads it back.
 */
#include <gmock/gmock.h>

#include <bit>
#include <glm/glm.hpp>
#include <span>
#include <sstream>

#include "tools/art/converter.h"
#include "tools/mesh/models.h"
#include "tools/texture/images.h"

namespace art {
namespace {

using glm::vec3;
using testing::ElementsAre;

auto Convert(auto convert, const std::string& text) {
  std::istringstream source(text);
  return convert(source);
}

// The body starts on line 3.
engine::MeshData Model(const std::string& body) {
  return Convert(BuildModels, "paint a\nmodel m {\n" + body + "\n}").at(0);
}

// Below zero when the triangles face inwards.
float VolumeOf(const engine::MeshData& mesh) {
  // Sums the signed volumes of the tetrahedra between the origin and the triangles. On a closed
  // mesh the parts outside it cancel, so its position does not matter, while a hole or a flipped
  // triangle shifts the sum.
  const auto corner = [&](std::size_t i) {
    return std::bit_cast<vec3>(mesh.Vertices.at(mesh.Indices[i]).Position);
  };
  float volume = 0;
  for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

std::string ErrorOf(auto convert, const std::string& text) {
  try {
    Convert(convert, text);
  } catch (const SourceError& error) {
    return std::to_string(error.Line) + ": " + error.Reason;
  }
  return "none";
}

TEST(MeshSource, ShapesAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
  // The volumes follow from the shapes: taper=0 makes a pyramid, 2 * 3 * 2 / 3 = 4; four sides at
  // radius 1 make a square of area 2, times height 3 = 6; three rows of two unit boxes at scale 2
  // give 3 * 2 * 8 = 48.
  const std::pair<const char*, float> volumes[] = {
      {"box a size=1,2,3 at=5,1,2 turn=10,20,30", 6},
      {"box a size=2,3,2 taper=0", 4},
      {"extrude a 0,0 2,0 0,2 height=3", 6},
      {"extrude a 0,2 2,0 0,0 height=3", 6},
      {"hull a 0,2,2 3,2,2 chamfer=1", 6},
      {"hull a 3,2,1,4 0,2,1,4", 6},
      {"lathe a 0,0 1,0 1,3 0,3 sides=4", 6},
      {"lathe a 0,3 1,3 1,0 0,0 sides=4 axis=y", 6},
      {"lathe a 0,0 1,0 1,3 0,3 sides=4 inside=yes", -6},
      {"lathe a 1,0 2,0 2,1 1,1 1,0 sides=1 arc=90 axis=y ends=a at=1,2,3", 1.5f},
      {"sphere a radius=1 sides=64 bands=32", 4.17f},
      {"mirror x { box a at=2,0,0 }", 2},
      {"around 3 scale=2 { row 2 at=0,4,0 step=0,0,2 { box a } }", 48},
  };
  for (const auto& [body, volume] : volumes) EXPECT_NEAR(VolumeOf(Model(body)), volume, 0.01f) << body;
}

TEST(MeshSource, PartsAreReusedAndSlotsAndLampsKeptApart) {
  const auto meshes = Convert(BuildModels, R"(
      paint wall pattern=plates
      paint light glow=#ff0000 slot=1 powered=yes
      part lantern {
        plate light
        lamp light size=2 at=0,0,1
      }
      model house {
        use lantern at=0,3,0 turn=0,90,0 scale=2
        box wall
      })");
  ASSERT_EQ(meshes.size(), 1u);
  // The box in slot 0 has 12 triangles, so 36 indices, and the plate in slot 1 adds 6.
  EXPECT_THAT(meshes[0].SlotEnds, ElementsAre(36, 42));
  EXPECT_THAT(meshes[0].Patterns, ElementsAre("plain", "plates"));
  const engine::MeshLamp& lamp = meshes[0].Lamps.at(0);
  // Scaled by 2, the lamp's place 0,0,1 becomes 0,0,2; the quarter turn about y takes it to 2,0,0
  // and the shift to 2,3,0.
  EXPECT_LT(glm::distance(std::bit_cast<vec3>(lamp.Position), vec3(2, 3, 0)), 1e-5f);
  EXPECT_FLOAT_EQ(lamp.Size, 4);
  EXPECT_EQ(lamp.Slot, 1);
}

TEST(MeshSource, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"box b }", "3: there is no paint `b`"},
      {"box a sise=1 }", "3: `box` has no option `sise`"},
      {"box a size=1,x,1 }", "3: `x` is not a number"},
      {"use m }", "3: there is no part `m`"},
      {"lathe a 1,0 }", "3: a profile needs two points or more"},
      {"sphere a sides=400 bands=200 }", "2: `m` has too many vertices"},
      {"box a", "2: this block is never closed"},
  };
  for (const auto& [body, error] : mistakes) {
    EXPECT_EQ(ErrorOf(BuildModels, std::string("paint a\nmodel m {\n") + body), error);
  }
}

TEST(TextureSource, WorksOutEachTexel) {
  const auto images = Convert(BakeImages, R"(canvas strip 2 1
      right = step(0.5, u)  # A comment.
      image a = mix(#102030, vec(1 - 2 * 0.25, -1, 9), right), ramp(u, 0, 0, 0.5, 1, 1, 0.6))");
  // The texel centres lie at u = 0.25 and 0.75, so `right` is 0 and then 1. The second colour 0.5,
  // -1, 9 is clamped to 128, 0, 255, and the ramp gives alpha 0.5 and 0.8, or 128 and 204.
  EXPECT_THAT(images.at(0).Rgba, ElementsAre(0x10, 0x20, 0x30, 128, 128, 0, 255, 204));
  EXPECT_TRUE(images[0].RepeatsU);
  EXPECT_FALSE(images[0].RepeatsV);
}

TEST(TextureSource, NoiseHasNoSeamWhereThePictureRepeats) {
  for (const auto& image : Convert(BakeImages, R"(canvas tile 256 8
      image flat = tiled(p, 4, 2, 2)
      canvas globe 256 8
      image round = noise(p + 3, 2))")) {
    for (std::size_t row = 0; row < 8; ++row) {
      const std::span texels(&image.Rgba[row * 1024], 1024);
      EXPECT_NEAR(texels[0], texels[1020], 8) << image.Name;
    }
    // A flat picture would pass the seam check too, so some texel must be dark.
    EXPECT_LT(std::ranges::min(image.Rgba), 100) << image.Name;
  }
}

TEST(TextureSource, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"a = b", "2: `b` has no value"},
      {"a = mix(1, 2)", "2: no function `mix` takes these arguments"},
      {"a = (1", "2: expected `)`"},
      {"a = 1 2", "2: there is more on the line than makes sense"},
      {"image a = 0 / 0", "2: a texel is not a number"},
      {"canvas tile 0 4", "2: no canvas has that size"},
  };
  for (const auto& [line, error] : mistakes)
    EXPECT_EQ(ErrorOf(BakeImages, std::string("canvas tile 2 2\n") + line), error);
}

TEST(ArtFile, ReadsBackWholeOrNotAtAll) {
  std::vector meshes{Model("box a")};
  engine::ArtWriter writer;
  writer(meshes);
  const auto read = engine::ArtReader::ReadLibrary<engine::MeshData>(writer.Bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at(0).Vertices, meshes[0].Vertices);
  EXPECT_EQ(read->at(0).Indices, meshes[0].Indices);
  // Tries each shorter length, from nothing to one byte less than the whole.
  for (std::size_t size = 0; size < writer.Bytes.size(); ++size) {
    EXPECT_FALSE(engine::ArtReader::ReadLibrary<engine::MeshData>(writer.Bytes.substr(0, size))) << size;
  }
}

}  // namespace
}  // namespace art
