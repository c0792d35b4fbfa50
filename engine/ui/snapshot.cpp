/*
 * Rasterises a draw list in software, triangle by triangle. Render has the stage record a widget,
 * then Rasterise takes each batch's indices in threes and DrawTriangle finds the covered pixels.
 * Each pixel's colour is interpolated from the corners, multiplied by an atlas sample if the batch
 * is textured, and blended into the picture.
 */
#include "engine/ui/snapshot.h"

#include <cmath>

#include "engine/ui/atlas.h"
#include "engine/ui/stage.h"

namespace engine::ui {
namespace {

Color Unpack(const std::uint8_t* bytes) { return Color(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f; }

// Blends the four texels around a point, bilinearly. Texel centres lie at halves, so 3.5 gives
// corner 3 and blend 0, which is texel 3 alone. Clamping repeats the border texels at the atlas's
// edge.
Color Sample(const Atlas& atlas, Vec2 texel) {
  const Vec2 corner = glm::floor(texel - 0.5f);
  const Vec2 blend = texel - 0.5f - corner;
  const auto at = [&](int dx, int dy) {
    const glm::ivec2 p = glm::clamp(glm::ivec2(corner) + glm::ivec2{dx, dy}, 0, atlas.Side() - 1);
    return Unpack(&atlas.Pixels()[(static_cast<std::size_t>(p.y) * atlas.Side() + p.x) * 4]);
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

// `ink` is premultiplied and the pixel is not.
void Blend(Color ink, std::uint8_t* pixel) {
  // Also keeps the division by mixed.a below from dividing by zero.
  if (ink.a <= 0) return;
  const Color ground = Unpack(pixel);
  const Color mixed = ink + Color(Vec3(ground) * ground.a, ground.a) * (1 - ink.a);
  // Divides the alpha back out for storage: half-opaque red ink (0.5, 0, 0, 0.5) on a clear pixel
  // is stored as 255, 0, 0, 128. The cap at 1 keeps rounding errors from wrapping a byte.
  const Color straight = glm::min(Color(Vec3(mixed) / mixed.a, mixed.a), Color{1});
  for (int channel = 0; channel < 4; ++channel)
    pixel[channel] = static_cast<std::uint8_t>(std::lround(straight[channel] * 255));
}

// In whole numbers, so that two triangles agree exactly about the edge they share.
struct Edge {
  static constexpr std::int64_t kPerPixel = 256;

  Edge(Vec2 from, Vec2 to)
      : X(std::llround(from.x * kPerPixel)),
        Y(std::llround(from.y * kPerPixel)),
        Dx(std::llround(to.x * kPerPixel) - X),
        Dy(std::llround(to.y * kPerPixel) - Y) {}

  std::int64_t Side(std::int64_t x, std::int64_t y) const { return Dx * (y - Y) - Dy * (x - X); }
  // A point exactly on an edge belongs to one side only. Two triangles on either side of a shared
  // edge run along it in opposite directions, so just one of them admits the point and no pixel
  // there is blended twice or left out.
  bool Admits(std::int64_t side) const { return side > 0 || (side == 0 && (Dy < 0 || (Dy == 0 && Dx > 0))); }

  std::int64_t X, Y, Dx, Dy;
};

void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Batch& batch, const Atlas& atlas,
                  Picture& onto) {
  const Edge edges[] = {{b.Position, c.Position}, {c.Position, a.Position}, {a.Position, b.Position}};
  const std::int64_t area = edges[0].Side(edges[2].X, edges[2].Y);
  // Swapping two corners turns the area positive, so this recurses once at most, and the inside of
  // each edge is its positive side.
  if (area < 0) return DrawTriangle(a, c, b, batch, atlas, onto);
  if (area == 0) return;

  const Rect box = Rect{glm::floor(glm::min(a.Position, glm::min(b.Position, c.Position))),
                        glm::ceil(glm::max(a.Position, glm::max(b.Position, c.Position)))}
                       .Within(batch.Clip)
                       .Within({Vec2{0}, Vec2(onto.Width, onto.Height)});
  const Color tints[] = {Unpack(a.Tint.data()), Unpack(b.Tint.data()), Unpack(c.Tint.data())};
  for (auto y = static_cast<int>(box.Min.y); y < static_cast<int>(box.Max.y); ++y) {
    for (auto x = static_cast<int>(box.Min.x); x < static_cast<int>(box.Max.x); ++x) {
      Vec3 weights;
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        // Tests the pixel's centre: x = 2 becomes 5 * 256 / 2 = 640, which is 2.5 pixels.
        const std::int64_t side =
            edges[i].Side((2 * x + 1) * Edge::kPerPixel / 2, (2 * y + 1) * Edge::kPerPixel / 2);
        inside = edges[i].Admits(side);
        // Edge i lies opposite corner i, so its share of the area is that corner's weight; inside,
        // the three add up to 1.
        weights[i] = static_cast<float>(side) / static_cast<float>(area);
      }
      if (!inside) continue;
      Color ink = tints[0] * weights[0] + tints[1] * weights[1] + tints[2] * weights[2];
      if (batch.Textured)
        ink *= Sample(atlas, a.Texel * weights[0] + b.Texel * weights[1] + c.Texel * weights[2]);
      Blend(ink, &onto.Pixels[(static_cast<std::size_t>(y) * onto.Width + x) * 4]);
    }
  }
}

}  // namespace

void Rasterise(const DrawList& list, Picture& onto) {
  for (const Batch& batch : list.Batches) {
    for (int i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
      const auto corner = [&](int n) -> const Vertex& { return list.Vertices[list.Indices[i + n]]; };
      DrawTriangle(corner(0), corner(1), corner(2), batch, *list.Texture, onto);
    }
  }
}

Picture Render(Widget& widget, float scale) {
  // The list is the stage's own frame, replaced by its next paint, so it is used up before
  // returning.
  const DrawList& list = widget.GetStage().Paint(widget, scale);
  Picture picture{static_cast<int>(list.Size.x), static_cast<int>(list.Size.y)};
  picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * picture.Height * 4);
  Rasterise(list, picture);
  return picture;
}

}  // namespace engine::ui
