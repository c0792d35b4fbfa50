// The painter's state, and how quads reach the draw list.
#include "engine/ui/painter.h"

#include <array>

namespace engine::ui {

// The state starts with a clip as large as the target and a basis of `scale` alone, which is what
// IsUpright later compares against.
Painter::Painter(DrawList& list, Atlas& atlas, Fonts& fonts, Vec2 pixels, float scale)
    : list_(list),
      atlas_(atlas),
      fonts_(fonts),
      scale_(scale),
      state_{{.Basis = {scale, 0}}, {Vec2{0}, pixels}} {
  list.Size = pixels;
  list.Texture = &atlas;
  Discard();
}

void Painter::Discard() {
  list_.Vertices.clear();
  list_.Indices.clear();
  list_.Batches.clear();
  list_.Veil = Color{0};
}

// Growing by half a pixel forgives edges that rounding left just short of the screen's. A clip
// narrower than the screen makes this false however large the area is.
bool Painter::CoversScreen(const Rect& area) const {
  const Rect screen{Vec2{0}, list_.Size};
  return IsUpright() && state_.ToPixels.Apply(area).Grown(0.5f).Within(state_.Clip) == screen;
}

void Painter::Grey() {
  constexpr float kGreyAlpha = 0.8f;
  // Fades on the first call only, so greyed boxes inside greyed boxes do not grow fainter with
  // each level.
  if (!state_.Grey) Fade(kGreyAlpha);
  state_.Grey = true;
}

bool Painter::Clip(const Rect& area) {
  const Rect pixels = state_.ToPixels.Apply(area);
  // The clip can only shrink here; a Saved is what brings a wider one back. Whole pixels keep the
  // edges of neighbouring clips from sharing a pixel.
  state_.Clip = state_.Clip.Within({glm::round(pixels.Min), glm::round(pixels.Max)});
  return !state_.Clip.IsEmpty();
}

bool Painter::Sees(const Rect& area) const {
  return !state_.ToPixels.Apply(area).Within(state_.Clip).IsEmpty();
}

// True in spaces that were only shifted, since a shift changes the origin and leaves the basis
// alone. The comparison is exact, so the slightest turn or scaling ends the snapping.
bool Painter::IsUpright() const { return state_.ToPixels.Basis == Vec2{scale_, 0}; }

Rect Painter::Snap(const Rect& area) const {
  if (!IsUpright()) return area;
  // The size is rounded apart from the place, so that a box keeps its size as it moves.
  const Vec2 corner = (glm::round(state_.ToPixels.Apply(area.Min)) - state_.ToPixels.Origin) / scale_;
  // With a scale of 2 and no shift, an area from 10.3 to 15.3 starts at pixel 20.6, which becomes
  // 21, and keeps its 10 pixels: it ends up from 10.5 to 15.5. The lower bound of one pixel keeps
  // thin lines from vanishing.
  return {corner, corner + glm::max(glm::round(area.Size() * scale_), Vec2{1}) / scale_};
}

Color Painter::Shade::At(Vec2 point) const {
  // Besides saving time, this spares Even shades, whose area is empty, a division by zero.
  if (From == To) return From;
  return glm::mix(From, To, std::clamp((point - Across.Min)[Along] / Across.Size()[Along], 0.f, 1.f));
}

void Painter::AddVertex(Vec2 point, Vec2 texel, Color color) {
  constexpr float kGreyLight = 0.65f;
  if (state_.Grey) color = Color(Vec3(Brightness(color) * kGreyLight), color.a);
  const Vec2 pixel = state_.ToPixels.Apply(point);
  // With the clip's top at 100 and a haze of 40, a vertex at 110 keeps a quarter of its alpha.
  if (state_.Haze > 0) color.a *= std::clamp((pixel.y - state_.Clip.Min.y) / state_.Haze, 0.f, 1.f);
  if (state_.HazeBelow > 0) color.a *= std::clamp((state_.Clip.Max.y - pixel.y) / state_.HazeBelow, 0.f, 1.f);
  // Colours go out multiplied by their alpha: red 1 and green 0.5 at alpha 0.5 become the bytes
  // 128 and 64, with 128 for the alpha itself.
  const float alpha = std::clamp(color.a * state_.Alpha, 0.f, 1.f) * 255;
  const auto byte = [alpha](float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call per vertex.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * alpha + 0.5f);
  };
  list_.Vertices.push_back({pixel, texel, {byte(color.r), byte(color.g), byte(color.b), byte(1)}});
}

void Painter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, bool textured) {
  auto& batches = list_.Batches;
  // The quad after a veil opens a batch even if clip and texture are the same, so that the first
  // batch holds the veil and nothing else.
  const bool after_veil = batches.size() == 1 && list_.Veil.a > 0;
  if (batches.empty() || after_veil || batches.back().Textured != textured ||
      batches.back().Clip != state_.Clip) {
    batches.push_back({state_.Clip, static_cast<int>(list_.Indices.size()), 0, textured});
  }
  list_.Indices.insert(list_.Indices.end(), {a, b, c, a, c, d});
  batches.back().IndexCount += 6;
}

void Painter::Quad(Rect area, Rect texels, const Shade& shade, bool textured) {
  // Alpha is interpolated between vertices, so a quad is cut where each haze begins and where it ends.
  if ((state_.Haze > 0 || state_.HazeBelow > 0) && IsUpright()) {
    const Rect& clip = state_.Clip;
    const std::array<float, 4> cuts = {clip.Min.y, clip.Min.y + state_.Haze, clip.Max.y - state_.HazeBelow,
                                       clip.Max.y};
    for (const float cut : cuts) {
      const float y = (cut - state_.ToPixels.Origin.y) / scale_;
      // Cuts outside what is left of the area are skipped, which also keeps the division below
      // from meeting a height of zero.
      if (y <= area.Min.y || y >= area.Max.y) continue;
      const float v = std::lerp(texels.Min.y, texels.Max.y, (y - area.Min.y) / area.Size().y);
      WholeQuad({area.Min, {area.Max.x, y}}, {texels.Min, {texels.Max.x, v}}, shade, textured);
      // What remains starts at the cut. An area from 0 to 100 with texels from 0 to 50, cut at 40,
      // gives a piece with texels 0 to 20 and leaves 20 to 50 for the rest. The shade has its own
      // area, so a gradient runs on across the cut.
      area.Min.y = y;
      texels.Min.y = v;
    }
  }
  WholeQuad(area, texels, shade, textured);
}

void Painter::WholeQuad(const Rect& area, const Rect& texels, const Shade& shade, bool textured) {
  constexpr float kSliver = 0.01f;
  // Callers pass strips without width or height freely and count on their being dropped here.
  if (area.Grown(-kSliver).IsEmpty() || !Sees(area)) return;
  const auto first = static_cast<std::uint32_t>(list_.Vertices.size());
  const auto add = [&](Vec2 point, Vec2 texel) { AddVertex(point, texel, shade.At(point)); };
  add(area.Min, texels.Min);
  add({area.Max.x, area.Min.y}, {texels.Max.x, texels.Min.y});
  add(area.Max, texels.Max);
  add({area.Min.x, area.Max.y}, {texels.Min.x, texels.Max.y});
  AddQuad(first, first + 1, first + 2, first + 3, textured);
}

void Painter::Fill(const Rect& area, const Shade& shade) {
  // Below this many pixels, reading white from the atlas costs less than starting a new batch.
  constexpr float kWorthOwnBatch = 8000;
  const Vec2 pixels = area.Size() * scale_;
  const bool veils = shade.From == shade.To && !state_.Grey && CoversScreen(area);
  const Color veil = shade.From * Color{1, 1, 1, state_.Alpha};
  // Nothing drawn so far is kept beneath an opaque fill of the whole screen. This must come before
  // Quad, or the fill would be dropped too.
  if (veils && veil.a >= 1) Discard();
  Quad(area, {Vec2{Atlas::kWhite}, Vec2{Atlas::kWhite}}, shade, pixels.x * pixels.y < kWorthOwnBatch);
  // Four vertices mean that this fill is the only quad in the list, with nothing beneath it. A
  // half clear fill over other things, or one cut up by a haze, leaves more and is no veil.
  if (veils && list_.Vertices.size() == 4) list_.Veil = veil;
}

}  // namespace engine::ui
