// What the painter can draw. A rounded box is nine quads around one corner mask, mirrored.
#include "engine/ui/painter.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {
namespace {

enum class SpriteFamily : std::uint64_t { Corner, Glyph, Picture };

// Packs three numbers below 2^20 into an atlas key.
std::uint64_t KeyOf(SpriteFamily family, std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  // The family takes the top four bits and each number twenty. A larger number would run into its
  // neighbour, and two sprites could then share a key.
  return static_cast<std::uint64_t>(family) << 60 | a << 40 | b << 20 | c;
}

}  // namespace

// In pixels, and at most half of the shorter side, so that opposite corners never overlap. A box
// of 30 by 10 at a scale of 2 with a radius of 8 gets min(16, 30, 10) = 10.
int Painter::CornerRadius(const Rect& area, float radius) const {
  return std::min({WholePixels(radius), WholePixels(area.Size().x) / 2, WholePixels(area.Size().y) / 2});
}

void Painter::Frame(const Rect& area, const CornerMask& mask, const Shade& shade) {
  // The key leaves out the size of the box, so boxes of all sizes share one sprite as long as
  // kind, radius and width agree.
  const auto key = KeyOf(SpriteFamily::Corner, static_cast<int>(mask.What), mask.Radius, mask.Width);
  const Rect texels = atlas_.Get(key, [&] { return mask.Draw(); }).Texels;
  if (texels.IsEmpty()) return;

  const auto reach = static_cast<float>(mask.Outer() + mask.Inner());
  const Rect outer = area.Grown(static_cast<float>(mask.Outer()) / scale_);
  const Rect inner = area.Grown(-static_cast<float>(mask.Inner()) / scale_);
  const Vec2 cuts[] = {outer.Min, inner.Min, inner.Max, outer.Max};
  // The first slice reads the corner forwards and the last one backwards, which mirrors it. The
  // middle one stays on a single texel, stretched along the side. For a reach of 12 they are 0 to
  // 12, 13 to 13 and 12 to 0.
  const Vec2 slices[] = {{0, reach}, {reach + 1, reach + 1}, {reach, 0}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // A fill is plain between its corners, and what lies outside a box is empty there.
      const bool plain = mask.What == CornerMask::Kind::Fill || mask.What == CornerMask::Kind::Outside;
      // Fill and Outside draw just the four corners, and their callers fill the rest. The other
      // kinds draw everything but the centre.
      if (plain ? x == 1 || y == 1 : x == 1 && y == 1) continue;
      Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
           {texels.Min + Vec2{slices[x][0], slices[y][0]}, texels.Min + Vec2{slices[x][1], slices[y][1]}},
           shade);
    }
  }
}

void Painter::Box(const Rect& area, const BoxStyle& style, Color tint) {
  // The glow lies outside the area, so a box just beyond the clip may still show some of it.
  if (style.IsBlank() || area.IsEmpty() || !Sees(area.Grown(style.GlowWidth))) return;
  const Rect box = Snap(area);
  const int radius = CornerRadius(box, style.Radius);
  using Kind = CornerMask::Kind;

  if (style.Glow.a > 0) {
    Frame(box, {Kind::Glow, radius, std::max(1, WholePixels(style.GlowWidth))},
          Shade::Even(style.Glow * tint));
  }
  if (style.Fill.a > 0 || style.FillEnd.a > 0) {
    // One shade over the whole box serves every piece below, so a gradient shows no seams.
    const Shade shade{style.Fill * tint, style.FillEnd * tint, box, style.FillAxis};
    const Rect inner = box.Grown(-static_cast<float>(radius) / scale_);
    // A full-width band between the corners comes first, then the strips above and below it. For a
    // box of 100 by 40 with a radius of 10, at a scale of 1, that is rows 10 to 30, then two
    // strips 80 wide. With a radius of 0 the band is the whole box, which lets Fill notice one
    // that covers the screen.
    Fill({{box.Min.x, inner.Min.y}, {box.Max.x, inner.Max.y}}, shade);
    if (radius > 0) {
      Fill({{inner.Min.x, box.Min.y}, {inner.Max.x, inner.Min.y}}, shade);
      Fill({{inner.Min.x, inner.Max.y}, {inner.Max.x, box.Max.y}}, shade);
      Frame(box, {Kind::Fill, radius}, shade);
    }
  }
  if (style.Stroke.a > 0) {
    Frame(box, {Kind::Stroke, radius, std::max(1, WholePixels(style.StrokeWidth))},
          Shade::Even(style.Stroke * tint));
  }
}

void Painter::Arc(const Rect& area, float start, float sweep, float width, Color color) {
  if (!Sees(area)) return;
  constexpr float kDegreesPerPiece = 4;
  // A sweep of 90 degrees gives 22 + 1 = 23 pieces. The added one keeps a sweep of 0 from dividing
  // by zero below.
  const int pieces = static_cast<int>(std::abs(sweep) / kDegreesPerPiece) + 1;
  const float outer = std::min(area.Size().x, area.Size().y) / 2;
  const float inner = outer - std::max(width, 1 / scale_);
  // Each edge fades over one pixel, half of it on either side, since a turned edge cannot be
  // snapped.
  const float soft = 0.5f / scale_;
  // Across the ring: clear, solid, solid, clear.
  const Vec2 section[] = {{outer + soft, 0}, {outer - soft, 1}, {inner + soft, 1}, {inner - soft, 0}};

  for (int piece = 0; piece <= pieces; ++piece) {
    const float angle = glm::radians(start + sweep * static_cast<float>(piece) / static_cast<float>(pieces));
    // As y grows downwards, 0 degrees points up and 90 points right.
    const Vec2 direction{std::sin(angle), -std::cos(angle)};
    const auto here = static_cast<std::uint32_t>(list_.Vertices.size());
    for (const Vec2 ring : section) {
      AddVertex(area.Centre() + direction * ring[0], Vec2{Atlas::kWhite}, color * Color{1, 1, 1, ring[1]});
    }
    // Each step adds four vertices and is joined to the previous four by three quads; `at - 4` is
    // the same ring one step earlier. The first step has nothing to join.
    for (std::uint32_t at = here; piece > 0 && at < here + 3; ++at) AddQuad(at - 4, at, at + 1, at - 3, true);
  }
}

void Painter::Image(const Rect& area, std::string_view name, const PictureSource& load, bool stretch,
                    float radius, Color tint) {
  if (!Sees(area)) return;
  const Rect box = Snap(area);
  const glm::ivec2 size{WholePixels(box.Size().x), WholePixels(box.Size().y)};
  const PictureFit fit{size, WholePixels(radius), stretch, state_.Grey};
  // The two flags take the lowest bits beside the radius: a radius of 8, greyed and not stretched,
  // gives 8 * 4 + 2 = 34.
  const std::uint64_t variant =
      KeyOf(SpriteFamily::Picture, fit.Radius * 4 + fit.Grey * 2 + stretch, size.x, size.y);
  // The shift clears the top four bits of the hash, so mixing in the name leaves the family as it
  // is.
  const Sprite& sprite = atlas_.Get(variant ^ (std::hash<std::string_view>{}(name) >> 4), [&] {
    const auto picture = load(fit);
    return picture ? ScalePicture(*picture, fit) : Bitmap{};
  });
  const Vec2 corner = box.Min + sprite.Offset / scale_;
  Quad({corner, corner + sprite.Texels.Size() / scale_}, sprite.Texels, Shade::Even(tint));
}

void Painter::Glyphs(const TextLayout& layout, Vec2 corner, Color color) {
  // Small type is kept at several offsets within a pixel, so that its spacing stays even.
  constexpr float kSmallType = 28;
  constexpr int kOffsets = 3;
  constexpr float kSizesPerPixel = 4;
  // In a turned or scaled space there is no pixel grid to meet, so glyphs are rounded within that
  // space alone.
  const Vec2 origin = IsUpright() ? state_.ToPixels.Origin : Vec2{0};

  for (const PlacedGlyph& glyph : layout.Glyphs) {
    const Vec2 pen = corner + glyph.Position;
    if (!Sees(Rect::Around(pen, Vec2{3 * glyph.Size}))) continue;
    // Sizes go in quarters of a pixel, so that a slowly growing text does not need a new sprite
    // for every tiny change: 13.1 pixels become 52 steps, or 13.
    const auto size_step = static_cast<int>(std::lround(glyph.Size * scale_ * kSizesPerPixel));
    const float pixel_size = static_cast<float>(size_step) / kSizesPerPixel;
    const Vec2 exact = origin + pen * scale_;
    const bool small = pixel_size < kSmallType;
    // At 10.7, small type starts at pixel 10 with offset 2, drawn two thirds of a pixel to the
    // right. Large type goes to pixel 11. Rounding down keeps the offset from being negative.
    const Vec2 whole{small ? std::floor(exact.x) : std::round(exact.x), std::round(exact.y)};
    const int offset = small ? static_cast<int>((exact.x - whole.x) * kOffsets) : 0;

    const auto key = KeyOf(SpriteFamily::Glyph, glyph.Face * 4 + offset, size_step, glyph.Id);
    const Sprite& sprite = atlas_.Get(key, [&] {
      return fonts_.Rasterise(glyph.Face, glyph.Id, pixel_size, static_cast<float>(offset) / kOffsets);
    });
    // Quad applies the space again, so the origin and the scale are taken out here for the glyph
    // to land on its whole pixel.
    const Vec2 at = (whole + sprite.Offset - origin) / scale_;
    const Color fade{1, 1, 1, color.a};
    // A coloured glyph takes only its alpha from `color`; its own gradient runs from 0.8 of its
    // size above the pen down to the pen.
    const Shade shade = glyph.Coloured
                            ? Shade{glyph.Top * fade, glyph.Bottom * fade, {pen - 0.8f * glyph.Size, pen}}
                            : Shade::Even(color);
    Quad({at, at + sprite.Texels.Size() / scale_}, sprite.Texels, shade);
  }
}

void Painter::Cover(Color color) { CoverAround({}, 0, color); }

void Painter::CoverAround(std::span<const Rect> holes, float radius, Color color) {
  if (color.a <= 0) return;
  const Shade shade = Shade::Even(color);
  // The clip is in pixels and Fill expects the caller's units, hence the way back.
  const Rect all{state_.ToPixels.Undo(state_.Clip.Min), state_.ToPixels.Undo(state_.Clip.Max)};
  float top = all.Min.y;
  // Each hole gets a band above it, a piece on either side and its rounded corners. A hole over
  // rows 30 to 50 of 100 leaves 0 to 30, the two sides, and 50 to 100 for the next round or the
  // last Fill. Without holes that last Fill is the whole clip.
  for (const Rect& wanted : holes) {
    const Rect hole = Snap(wanted);
    Fill({{all.Min.x, top}, {all.Max.x, hole.Min.y}}, shade);
    Fill({{all.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}}, shade);
    Fill({{hole.Max.x, hole.Min.y}, {all.Max.x, hole.Max.y}}, shade);
    Frame(hole, {CornerMask::Kind::Outside, CornerRadius(hole, radius)}, shade);
    top = hole.Max.y;
  }
  Fill({{all.Min.x, top}, all.Max}, shade);
}

}  // namespace engine::ui
