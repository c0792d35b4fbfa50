/*
 * Turns sparks, lines and trails into quads in world space that face the eye, and sends them to
 * GL. The Add calls append to lists kept by picture, and Cover and Draw only read what has
 * gathered there since the last Clear. A quad is four vertices in a row with the same corner order
 * throughout, which the shared index buffer and Cover both count on. Lines and trails are first
 * laid out as points in a scratch ribbon, which AddRibbon cuts into quads.
 */
#include "platform/desktop/gl/scene_sprites.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/node.h"

namespace platform {
namespace {

using engine::Vec2;
using engine::Vec3;

// Indices are 16 bits wide: 2048 quads need vertices 0 to 8191, and above 16384 quads the indices
// would wrap.
constexpr std::size_t kQuadsPerDraw = 2048;
constexpr float kDimmestLight = 0.01f;

// The unit vector at right angles to both, or `fallback` when they lie along each other.
Vec3 Across(const Vec3& a, const Vec3& b, const Vec3& fallback) {
  const Vec3 across = glm::cross(a, b);
  const float length = glm::length(across);
  return length > 1e-6f ? across / length : fallback;
}

}  // namespace

SceneSprites::SceneSprites() {
  std::vector<std::uint16_t> indices;
  for (std::size_t quad = 0; quad < kQuadsPerDraw; ++quad) {
    // The triangles share the edge between corners 1 and 2. Quad 1 gets 4, 5, 6, 6, 5, 7.
    for (const std::size_t corner : {0, 1, 2, 2, 1, 3})
      indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
  }
  // Bound first, because the vertex array records the index buffer bound after it. Draw relies on
  // that and binds no indices.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint16_t), indices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  SetVertexField(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
  SetVertexField(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
  SetVertexField(2, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Light));
  glBindVertexArray(0);
}

void SceneSprites::Clear() {
  // The emptied lists keep their memory and their entries in the map, so Draw has to look into
  // each list to learn that there is nothing to draw.
  for (auto& [picture, vertices] : quads_) vertices.clear();
}

void SceneSprites::Add(const std::string& picture, const engine::Spark& spark, const SceneView& view) {
  // The streak trails behind the spark. With Size 1 and a Streak of 2 along x, seen from the side,
  // the middle lies at -1 and the quad reaches 1.5 each way, from -2.5 to 0.5.
  const float half = spark.Size / 2;
  Vec3 middle = spark.Position - spark.Streak / 2.0f;
  const float distance = glm::distance(middle, view.Eye);
  // An eye within half a size of the middle gets no quad. As half is above zero here, this also
  // keeps the division by distance below from dividing by zero.
  if (half <= 0 || distance <= half || glm::length(spark.Light) < kDimmestLight ||
      !view.Sees(middle, half + glm::length(spark.Streak)))
    return;

  const Vec3 ray = (middle - view.Eye) / distance;
  const Vec3 up = Across(ray, spark.Streak, view.Axes[1]) * half;
  const Vec3 along = glm::cross(up, ray) + spark.Streak / 2.0f;
  // Brought a little forward, so that the surface it sits on does not cut it.
  middle -= ray * half * 0.5f;
  auto& vertices = quads_[picture];
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    vertices.push_back({middle + along * (2 * uv.x - 1) + up * (2 * uv.y - 1), uv, spark.Light});
  }
}

void SceneSprites::Add(const engine::LineRenderer& line, const SceneView& view) {
  if (!line.SharedMaterial() || line.Points.size() < 2) return;
  // Only the owner's x scale widens the line, however it is stretched along the other axes.
  const float width = line.Width * line.Owner().WorldScale().x;
  ribbon_.clear();
  for (const Vec3& point : line.Points) {
    // The count of points so far is this point's index: three points get 0, 0.5 and 1. The check
    // for two points keeps the divisor above zero.
    const float along = static_cast<float>(ribbon_.size()) / static_cast<float>(line.Points.size() - 1);
    ribbon_.push_back({line.Owner().ToWorld(point), along, width, 1});
  }
  AddRibbon(*line.SharedMaterial(), view);
}

void SceneSprites::Add(const engine::TrailRenderer& trail, const SceneView& view) {
  if (!trail.SharedMaterial() || trail.Time <= 0) return;
  ribbon_.assign(1, {trail.Owner().Position(), 0, trail.WidthMultiplier, 1});
  float age = 0;
  // Goes back from the last mark, with age as a share of the trail's Time. It stops after the
  // first mark whose age reaches 1, which still gives the tail its end.
  for (auto mark = trail.Marks().rbegin(); mark != trail.Marks().rend() && age < 1; ++mark) {
    const float younger =
        std::exchange(age, static_cast<float>(engine::Current().PlaySeconds() - mark->Moment) / trail.Time);
    // The tail ends part of the way to the mark that has run out, and so shortens smoothly.
    const Vec3 place =
        age > 1 ? glm::mix(ribbon_.back().Position, mark->Position, (1 - younger) / (age - younger))
                : mark->Position;
    if (engine::Nearly(place, ribbon_.back().Position)) continue;
    // Halfway through its time a point has 0.7 of the width and half the strength. At the end 0.4
    // of the width is left, but no light.
    const float left = std::max(0.0f, 1 - age);
    ribbon_.push_back({place, 1 - left, trail.WidthMultiplier * (0.4f + 0.6f * left), left});
  }
  AddRibbon(*trail.SharedMaterial(), view);
}

void SceneSprites::AddRibbon(const engine::Material& material, const SceneView& view) {
  const engine::Color& color = material.GetColor("_Color");
  const engine::Vec4& place = material.GetColor("_MainTex_Place");
  const float offset = place.z + glm::fract(material.GetFloat("_Scroll") * view.Time);
  auto& vertices = quads_[material.Texture];
  const auto add_edge = [&](std::size_t i) {
    const RibbonPoint& point = ribbon_[i];
    // Both quads that meet at a point work out the same heading from its neighbours, so their
    // edges coincide. The end points, lacking a neighbour, use themselves instead.
    const Vec3 heading =
        ribbon_[std::min(i + 1, ribbon_.size() - 1)].Position - ribbon_[i > 0 ? i - 1 : 0].Position;
    const Vec3 side = Across(point.Position - view.Eye, heading, view.Axes[0]) * point.Width;
    for (const float v : {0.0f, 1.0f}) {
      vertices.push_back({point.Position + side * (v - 0.5f),
                          {point.Along * place.x + offset, v},
                          Vec3(color) * color.a * point.Strength});
    }
  };
  // Each stretch gets four vertices of its own, so n points make n - 1 quads, and a lone point
  // makes none.
  for (std::size_t i = 1; i < ribbon_.size(); ++i) {
    add_edge(i - 1);
    add_edge(i);
  }
}

void SceneSprites::Cover(SceneCoverage& coverage, const SceneView& view) const {
  std::array<engine::Vec4, 4> corners;
  for (const auto& [picture, vertices] : quads_) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // Corners are passed on in clip space, not yet divided by w.
      corners[i % 4] = view.ToClip * engine::Vec4(vertices[i].Position, 1);
      if (i % 4 == 3) coverage.Mark(corners);
    }
  }
}

void SceneSprites::Draw(SceneArt& art, const SceneView& view) const {
  if (std::ranges::all_of(quads_, [](const auto& entry) { return entry.second.empty(); })) return;
  view.Apply(art.UseShader("sprite"));
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  for (const auto& [picture, vertices] : quads_) {
    // Each upload starts again at vertex 0, so the same indices serve every part. 5000 quads go
    // out as 2048, 2048 and 904, the last with 5424 indices.
    for (std::size_t first = 0; first < vertices.size(); first += kQuadsPerDraw * 4) {
      const std::size_t count = std::min(vertices.size() - first, kQuadsPerDraw * 4);
      art.BindPicture(picture);
      glBufferData(GL_ARRAY_BUFFER, count * sizeof(Vertex), &vertices[first], GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    }
  }
}

}  // namespace platform
