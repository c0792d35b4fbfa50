/*
 * Places polygons by the current Transform, cuts them into triangles and stores each distinct
 * vertex once. AddFace works out a normal and texture coordinates and passes the result to
 * AddPolygon, which does the placing and winding. Indices gather in one list per paint slot, and
 * Finish joins the lists into one. Transform is read at the moment of each call, so callers set it
 * before adding anything.
 */
#include "tools/mesh/mesh_builder.h"

#include <algorithm>

namespace art {
namespace {

template <class T>
std::array<T, 3> Quantise(glm::vec3 value, float scale) {
  // Values beyond the range saturate. With a scale of 127 a normal's part of -1 becomes -127; with
  // 255 a colour's part of 0.2 becomes 51.
  const glm::vec3 rounded = glm::round(glm::clamp(value, -1.0f, 1.0f) * scale);
  return {static_cast<T>(rounded.x), static_cast<T>(rounded.y), static_cast<T>(rounded.z)};
}

}  // namespace

void MeshBuilder::AddPolygon(const Paint& paint, const std::vector<Corner>& corners) {
  // Normals need the inverse transpose to stay square to their surface under an uneven scale: with
  // scale 2,1,1 the normal (1,1,0) turns towards (0.5,1,0). A scale of 0 on an axis has no
  // inverse.
  const glm::mat3 to_normal = glm::transpose(glm::inverse(glm::mat3(Transform)));
  std::vector<Corner> placed;
  placed.reserve(corners.size());
  for (const Corner& corner : corners) {
    placed.push_back(
        {Transform * glm::vec4(corner.Position, 1), glm::normalize(to_normal * corner.Normal), corner.Uv});
  }
  // A fan from the first corner: a quad gives 0,1,2 and 0,2,3. This covers the shape properly only
  // if it is convex.
  for (std::size_t i = 2; i < placed.size(); ++i) {
    Corner a = placed[0], b = placed[i - 1], c = placed[i];
    const glm::vec3 area = glm::cross(b.Position - a.Position, c.Position - a.Position);
    // Corners that meet, as at the pole of a sphere, leave a triangle without area, which is
    // dropped.
    if (glm::length(area) < 1e-7f) continue;
    // The winding follows the normals, not the order of the corners, so callers may list corners
    // either way round and a mirroring transform needs no special case.
    if (glm::dot(area, a.Normal + b.Normal + c.Normal) < 0) std::swap(b, c);
    for (const Corner& corner : {a, b, c}) IndicesOf(paint.Slot).push_back(IndexOf(paint, corner));
  }
}

void MeshBuilder::AddFace(const Paint& paint, const std::vector<glm::vec3>& points, glm::vec3 outward) {
  glm::vec3 normal(0);
  // Summing over the fan weighs each triangle by its area, so a first triangle with its points in
  // one line does no harm.
  for (std::size_t i = 2; i < points.size(); ++i) {
    normal += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
  }
  if (glm::length(normal) < 1e-7f) return;
  normal = glm::normalize(glm::dot(normal, outward) < 0 ? -normal : normal);

  // The first points may coincide, so the direction comes from the first one that lies apart.
  // There is one, or the area test above would have returned.
  const auto second =
      std::ranges::find_if(points, [&](glm::vec3 p) { return glm::distance(p, points[0]) > 1e-5f; });
  const glm::vec3 along = glm::normalize(*second - points[0]);
  const glm::vec3 across = glm::cross(normal, along);
  std::vector<Corner> corners;
  glm::vec2 low(1e9f), high(-1e9f);
  for (glm::vec3 point : points) {
    const glm::vec2 uv(glm::dot(point, along), glm::dot(point, across));
    corners.push_back({point, normal, uv});
    low = glm::min(low, uv);
    high = glm::max(high, uv);
  }
  for (Corner& corner : corners) {
    // Coordinates start at 0 in the face's low corner. A face of 3 by 2 with Tile 2 runs to 1.5 by
    // 1; with Tile 0 it runs to 1 by 1. They are measured before Transform, so a scale stretches
    // the pattern.
    corner.Uv = (corner.Uv - low) / (paint.Tile > 0 ? glm::vec2(paint.Tile) : high - low);
  }
  AddPolygon(paint, corners);
}

void MeshBuilder::AddLamp(const Paint& paint, float size, float blink_period) {
  const glm::vec4 at = Transform[3];
  // Called only to make the slot exist, so that a slot with lamps and no triangles still gets its
  // entry in SlotEnds. The size below follows the scale of the x axis alone.
  IndicesOf(paint.Slot);
  mesh_.Lamps.push_back({{at.x, at.y, at.z},
                         {paint.Glow.r, paint.Glow.g, paint.Glow.b},
                         size * glm::length(Transform[0]),
                         blink_period,
                         static_cast<std::uint16_t>(paint.Slot),
                         paint.Powered});
}

// SlotEnds holds running totals: slots with 6, 0 and 3 indices give 6, 6, 9. The mesh is moved out
// while known_ and slots_ keep their contents, so a builder serves for one mesh.
engine::MeshData MeshBuilder::Finish(const std::string& name) {
  mesh_.Name = name;
  for (const auto& indices : slots_) {
    mesh_.Indices.insert(mesh_.Indices.end(), indices.begin(), indices.end());
    mesh_.SlotEnds.push_back(static_cast<std::uint32_t>(mesh_.Indices.size()));
  }
  return std::move(mesh_);
}

std::uint16_t MeshBuilder::IndexOf(const Paint& paint, const Corner& corner) {
  auto pattern = std::ranges::find(mesh_.Patterns, paint.Pattern);
  if (pattern == mesh_.Patterns.end()) pattern = mesh_.Patterns.insert(pattern, paint.Pattern);
  const engine::MeshVertex vertex{
      .Position = {corner.Position.x, corner.Position.y, corner.Position.z},
      .Uv = {corner.Uv.x, corner.Uv.y},
      .Normal = Quantise<std::int8_t>(corner.Normal, 127),
      .Pattern = static_cast<std::uint8_t>(pattern - mesh_.Patterns.begin()),
      .Color = Quantise<std::uint8_t>(paint.Color, 255),
      .Gloss = static_cast<std::uint8_t>(glm::clamp(paint.Gloss, 0.0f, 1.0f) * 255),
      .Glow = Quantise<std::uint8_t>(paint.Glow, 255),
      .Powered = static_cast<std::uint8_t>(paint.Powered ? 255 : 0)};
  // Vertices are compared after rounding to bytes, so normals that differ by less than a step can
  // share one. The new index is the count before the push, and the two steps must stay in that
  // order.
  const auto [entry, is_new] = known_.emplace(vertex, static_cast<std::uint16_t>(VertexCount()));
  if (is_new) mesh_.Vertices.push_back(vertex);
  return entry->second;
}

// The reference holds only until a higher slot is asked for, which may move the lists.
std::vector<std::uint16_t>& MeshBuilder::IndicesOf(std::size_t slot) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  return slots_[slot];
}

}  // namespace art
