// The scene bundle's shaders, meshes and pictures on the graphics card. A file is loaded when
// something in it is first drawn; pictures that have not been drawn for a while are let go.
// Whatever is missing or damaged throws.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/art_files.h"
#include "platform/desktop/gl/scene_gl.h"

namespace platform {

struct SceneMesh {
  VertexArrayName Layout;
  BufferName Vertices, Indices;
  std::vector<std::uint32_t> SlotEnds;
  std::vector<engine::MeshLamp> Lamps;
  engine::Vec3 Center{0}, Extent{0};  // Of a box that holds it all; the extent is half its size.

  void Draw(std::size_t slot) const;
};

class SceneArt {
 public:
  // Puts shaders/<name>.glsl in use, with the word `variant` defined.
  const SceneShader& UseShader(const std::string& name, const std::string& variant = "PLAIN");
  const SceneMesh& Mesh(const std::string& name);
  // Binds a picture to unit 0 and answers with its width.
  int BindPicture(const std::string& name);
  // Binds all the patterns, as the layers of one texture.
  void BindPatterns();
  // Draws vertices that the shader makes from their numbers alone.
  void DrawGenerated(GLenum mode, int count) const;
  void DrawScreen() const { DrawGenerated(GL_TRIANGLE_STRIP, 4); }

  void EndFrame();

 private:
  struct Picture {
    TextureName Texture;
    int Width = 0;
  };
  struct PictureFile {
    std::map<std::string, Picture> Pictures;  // By their full names.
    int IdleFrames = 0;
  };

  void Upload(engine::MeshData data, SceneMesh& mesh);

  std::map<std::pair<std::string, std::string>, SceneShader> shaders_;
  std::map<std::string, SceneMesh> meshes_;
  std::map<std::string, PictureFile> picture_files_;
  TextureName patterns_;
  std::vector<std::string> pattern_names_;
  VertexArrayName no_vertices_;
};

}  // namespace platform
