// Gathers painted polygons and lamps into one indexed mesh. Triangles come out wound to agree
// with their normals whatever the transform, mirrors included, and equal vertices are shared.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/render/art_files.h"

namespace art {

struct Paint {
  glm::vec3 Color{1};
  glm::vec3 Glow{0};
  std::string Pattern = "plain";
  float Tile = 1;  // Units per repeat of the pattern; 0 stretches it once over the shape.
  float Gloss = 0.4f;
  bool Powered = false;
  std::size_t Slot = 0;
};

struct Corner {
  glm::vec3 Position;
  glm::vec3 Normal;
  glm::vec2 Uv;
};

class MeshBuilder {
 public:
  glm::mat4 Transform{1};

  // A convex polygon with its own normals and texture coordinates.
  void AddPolygon(const Paint& paint, const std::vector<Corner>& corners);
  // A flat convex polygon on the side of `outward`; the pattern runs along its first edge.
  void AddFace(const Paint& paint, const std::vector<glm::vec3>& points, glm::vec3 outward);
  void AddLamp(const Paint& paint, float size, float blink_period);

  std::size_t VertexCount() const { return mesh_.Vertices.size(); }
  engine::MeshData Finish(const std::string& name);

 private:
  std::uint16_t IndexOf(const Paint& paint, const Corner& corner);
  std::vector<std::uint16_t>& IndicesOf(std::size_t slot);

  engine::MeshData mesh_;
  std::map<engine::MeshVertex, std::uint16_t> known_;
  std::vector<std::vector<std::uint16_t>> slots_;
};

}  // namespace art
