/*
 * Loads shaders, meshes and pictures by name on first use and keeps them in maps. Names have the
 * form file/item, and asking for one item loads its whole file. Meshes and shaders stay for the
 * life of the object, while picture files count the frames since their last use and are dropped by
 * EndFrame. Uploading a mesh needs the patterns first, because its vertices refer to them by
 * layer.
 */
#include "platform/desktop/gl/scene_art.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace platform {
namespace {

using engine::MeshVertex;
using engine::Vec3;

// About 15 seconds at 60 frames a second.
constexpr int kFramesKeptUnused = 900;

std::string ReadBytes(const std::string& path) {
  return engine::Current().Use<engine::Assets>().Open("scene").Read(path).Bytes;
}

template <class Item>
std::vector<Item> ReadLibrary(const std::string& path) {
  auto items = engine::ArtReader::ReadLibrary<Item>(ReadBytes(path));
  if (!items) throw engine::AssetError(path + " is damaged");
  return std::move(*items);
}

// "room/wall" gives "room"; a name without a slash is returned whole.
std::string FileOf(const std::string& name) { return name.substr(0, name.find('/')); }

// Replaces the start of `rgba` with the picture at half the size.
void Halve(std::uint8_t* rgba, int width, int height) {
  // Working in place is possible because the writing never overtakes the reading. An odd last row
  // or column is left out, so a width of 5 becomes 2. Adding 2 before the division rounds to the
  // nearest: 1, 2, 2 and 2 give 9 / 4 = 2.
  const int row = width * 4;
  std::uint8_t* into = rgba;
  for (int y = 0; y + 1 < height; y += 2) {
    for (int x = 0; x + 1 < width; x += 2) {
      const std::uint8_t* from = rgba + y * row + x * 4;
      for (int i = 0; i < 4; ++i) {
        *into++ =
            static_cast<std::uint8_t>((from[i] + from[i + 4] + from[i + row] + from[i + row + 4] + 2) / 4);
      }
    }
  }
}

// Fills the bound texture, whose layers lie one after the other in `image`. The smaller levels are
// made here because asking a software renderer for them costs a tenth of a second at start-up.
void FillTexture(GLenum kind, engine::ImageData image, int layers) {
  // OpenGL reads as many bytes as the sizes promise, so a shorter buffer would be read past its
  // end. The product is taken in a wide type to keep it from overflowing an int.
  if (std::ssize(image.Rgba) != std::ptrdiff_t{4} * image.Width * image.Height * layers) {
    throw engine::AssetError("the picture " + image.Name + " has the wrong size");
  }
  // The levels end where the shorter side reaches 1, so no side ever shrinks to 0: 256 by 64 has 7
  // levels, the last of them 4 by 1.
  const int levels =
      static_cast<int>(std::bit_width(static_cast<unsigned>(std::min(image.Width, image.Height))));
  if (kind == GL_TEXTURE_2D) {
    glTexStorage2D(kind, levels, GL_RGBA8, image.Width, image.Height);
  } else {
    glTexStorage3D(kind, levels, GL_RGBA8, image.Width, image.Height, layers);
  }
  for (int level = 0; level < levels; ++level) {
    const int width = image.Width >> level, height = image.Height >> level;
    if (kind == GL_TEXTURE_2D) {
      glTexSubImage2D(kind, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
    } else {
      glTexSubImage3D(kind, level, 0, 0, 0, width, height, layers, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.Rgba.data());
    }
    // The layers are halved together as one tall picture. With an even height no block of four
    // pixels spans two layers: 3 layers of 64 rows are 192 rows and become 96, or 3 times 32.
    Halve(image.Rgba.data(), width, height * layers);
  }
  // One level at a time: blending two would double the cost of every pixel without a graphics card.
  glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(kind, GL_TEXTURE_WRAP_S, image.RepeatsU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(kind, GL_TEXTURE_WRAP_T, image.RepeatsV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Lamps count as points too, so the box holds those that hang outside the triangles. Without any
// points the box keeps its zeros. From -1 to 3 along an axis gives a center of 1 and an extent of
// 2.
void MeasureBounds(const engine::MeshData& data, SceneMesh& mesh) {
  std::vector<Vec3> points;
  for (const auto& vertex : data.Vertices) points.push_back(std::bit_cast<Vec3>(vertex.Position));
  for (const auto& lamp : data.Lamps) points.push_back(std::bit_cast<Vec3>(lamp.Position));
  if (points.empty()) return;
  Vec3 low = points[0], high = points[0];
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  mesh.Center = (high + low) / 2.0f;
  mesh.Extent = (high - low) / 2.0f;
}

}  // namespace

// SlotEnds holds running totals of indices. With ends of 6 and 18, slot 1 draws 12 indices
// starting at byte 12, as each takes two bytes. The slot must be below the number of ends.
void SceneMesh::Draw(std::size_t slot) const {
  const std::uint32_t first = slot == 0 ? 0 : SlotEnds[slot - 1];
  glBindVertexArray(Layout);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(SlotEnds[slot] - first), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(first * sizeof(std::uint16_t)));
}

// Each pair of name and variant is compiled once, and is put in use on every call.
const SceneShader& SceneArt::UseShader(const std::string& name, const std::string& variant) {
  auto shader = shaders_.find({name, variant});
  if (shader == shaders_.end()) {
    std::string source = ReadBytes("shaders/" + name + ".glsl");
    // Includes stand on the first line, and may have one of their own.
    constexpr std::string_view kInclude = "#include \"";
    // The included text takes the directive's place at the very start, so the loop goes on if it
    // begins with an include itself.
    while (source.starts_with(kInclude)) {
      const auto end = source.find('"', kInclude.size());
      source.replace(0, end + 1,
                     ReadBytes("shaders/" + source.substr(kInclude.size(), end - kInclude.size())));
    }
    // The definition stands before everything, so included files see the variant as well.
    shader = shaders_.try_emplace({name, variant}, name, "#define " + variant + "\n" + source).first;
  }
  shader->second.Use();
  return shader->second;
}

// The returned reference stays good while others are loaded, since a std::map does not move its
// entries and none are erased here.
const SceneMesh& SceneArt::Mesh(const std::string& name) {
  if (const auto mesh = meshes_.find(name); mesh != meshes_.end()) return mesh->second;
  for (engine::MeshData& data : ReadLibrary<engine::MeshData>("meshes/" + FileOf(name) + ".mesh")) {
    const auto [entry, is_new] = meshes_.try_emplace(FileOf(name) + "/" + data.Name);
    if (is_new) Upload(std::move(data), entry->second);
  }
  if (!meshes_.contains(name)) throw engine::AssetError("there is no mesh " + name);
  return meshes_.at(name);
}

void SceneArt::Upload(engine::MeshData data, SceneMesh& mesh) {
  // Fills pattern_names_ on the first call; the search below depends on it.
  BindPatterns();
  // A vertex carries an index into its own file's list of patterns, which is replaced by the layer
  // in the shared texture. If index 1 names "wood" and "wood" is layer 4, the vertex gets 4.
  for (MeshVertex& vertex : data.Vertices) {
    const std::string& pattern = data.Patterns.at(vertex.Pattern);
    const auto layer = std::ranges::find(pattern_names_, pattern);
    if (layer == pattern_names_.end()) throw engine::AssetError("there is no pattern " + pattern);
    vertex.Pattern = static_cast<std::uint8_t>(layer - pattern_names_.begin());
  }

  // The vertex array must be bound first, because it records the index buffer and the fields set
  // below. SceneMesh::Draw binds nothing else.
  glBindVertexArray(mesh.Layout);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.Vertices);
  glBufferData(GL_ARRAY_BUFFER, data.Vertices.size() * sizeof(MeshVertex), data.Vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.Indices.size() * sizeof(std::uint16_t), data.Indices.data(),
               GL_STATIC_DRAW);
  // Each field reads from the array buffer bound at this moment. The first number is the
  // attribute's location, which the shaders have to share.
  SetVertexField(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
  SetVertexField(1, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Uv));
  SetVertexField(2, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
  SetVertexField(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Color));
  SetVertexField(4, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Glow));

  // Has to come before the lamps are moved out of `data`.
  MeasureBounds(data, mesh);
  mesh.SlotEnds = std::move(data.SlotEnds);
  mesh.Lamps = std::move(data.Lamps);
}

int SceneArt::BindPicture(const std::string& name) {
  PictureFile& file = picture_files_[FileOf(name)];
  // Any picture in use keeps its whole file loaded.
  file.IdleFrames = 0;
  // Also true after EndFrame dropped the file, which is then read again.
  if (file.Pictures.empty()) {
    for (auto& image : ReadLibrary<engine::ImageData>("textures/" + FileOf(name) + ".tex")) {
      Picture& picture = file.Pictures[FileOf(name) + "/" + image.Name];
      // Taken before the image is moved away.
      picture.Width = image.Width;
      glBindTexture(GL_TEXTURE_2D, picture.Texture);
      FillTexture(GL_TEXTURE_2D, std::move(image), 1);
    }
  }
  const auto picture = file.Pictures.find(name);
  if (picture == file.Pictures.end()) throw engine::AssetError("there is no picture " + name);
  glBindTexture(GL_TEXTURE_2D, picture->second.Texture);
  return picture->second.Width;
}

void SceneArt::BindPatterns() {
  glBindTexture(GL_TEXTURE_2D_ARRAY, patterns_);
  // The texture is bound even when it is already filled, as callers rely on the binding.
  if (!pattern_names_.empty()) return;

  const auto images = ReadLibrary<engine::ImageData>("textures/patterns.tex");
  // The first image lends its size and wrapping to the whole stack. FillTexture then throws if the
  // bytes of all layers together do not match that size. An empty library throws here.
  engine::ImageData stack = images.at(0);
  stack.Rgba.clear();
  for (const auto& image : images) {
    stack.Rgba.insert(stack.Rgba.end(), image.Rgba.begin(), image.Rgba.end());
    pattern_names_.push_back(image.Name);
  }
  FillTexture(GL_TEXTURE_2D_ARRAY, std::move(stack), static_cast<int>(images.size()));
}

void SceneArt::DrawGenerated(GLenum mode, int count) const {
  // An array without fields keeps the last mesh's buffers out of the drawing.
  glBindVertexArray(no_vertices_);
  glDrawArrays(mode, 0, count);
}

// Belongs at the end of each frame, once. A file used in this frame goes from 0 to 1, and one left
// unused goes at the 901st call, its textures with it.
void SceneArt::EndFrame() {
  for (auto& [name, file] : picture_files_) ++file.IdleFrames;
  std::erase_if(picture_files_,
                [](const auto& entry) { return entry.second.IdleFrames > kFramesKeptUnused; });
}

}  // namespace platform
