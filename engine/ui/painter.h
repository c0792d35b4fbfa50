// Turns boxes, pictures and glyphs into a DrawList. Whatever is neither turned nor scaled lands on whole
// pixels, and whatever lies outside the clip is left out. Callers measure in their own design units.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/ui/bitmaps.h"
#include "engine/ui/box_style.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

class Painter {
  struct State {
    Placement ToPixels;
    Rect Clip;
    float Haze = 0;       // Pixels below the clip's top edge over which things fade in,
    float HazeBelow = 0;  // and above its bottom edge over which they fade out.
    float Alpha = 1;
    bool Grey = false;
  };

 public:
  // Undoes, when it goes, every change of space, alpha, greying and clip made since it came.
  class Saved {
   public:
    explicit Saved(Painter& painter) : painter_(painter), state_(painter.state_) {}
    ~Saved() { painter_.state_ = state_; }

   private:
    Painter& painter_;
    State state_;
  };

  // Told how the picture is to be fitted, so that a source that keeps it at several sizes can pick one.
  using PictureSource = std::function<std::shared_ptr<const Picture>(const PictureFit& fit)>;

  // Empties the list. `scale` is pixels to the design unit.
  Painter(DrawList& list, Atlas& atlas, Fonts& fonts, Vec2 pixels, float scale);

  void Enter(const Placement& inner) { state_.ToPixels = state_.ToPixels * inner; }
  void Fade(float alpha) { state_.Alpha *= alpha; }
  void Grey();
  // False when nothing is left to draw in.
  bool Clip(const Rect& area);
  // Lets things fade out as they near the top or the bottom of the clip, over this distance.
  void SoftenTop(float distance) { state_.Haze = std::round(distance * scale_); }
  void SoftenBottom(float distance) { state_.HazeBelow = std::round(distance * scale_); }
  bool Sees(const Rect& area) const;

  void Box(const Rect& area, const BoxStyle& style, Color tint = Color{1});
  // Part of the ring inside `area`. Degrees run clockwise from the top.
  void Arc(const Rect& area, float start, float sweep, float width, Color color);
  // `load` is asked only when the picture called `name` is not yet in the atlas at this size.
  void Image(const Rect& area, std::string_view name, const PictureSource& load, bool stretch, float radius,
             Color tint);
  void Glyphs(const TextLayout& layout, Vec2 corner, Color color);
  // Fills the whole clip; or all of it but some holes, sorted from the top and never side by side.
  void Cover(Color color);
  void CoverAround(std::span<const Rect> holes, float radius, Color color);

 private:
  // A colour that changes evenly across an area.
  struct Shade {
    Color From;
    Color To;
    Rect Across;
    Axis Along = kVertical;

    static Shade Even(Color color) { return {color, color, {}}; }
    Color At(Vec2 point) const;
  };

  // Drops all that has been drawn.
  void Discard();
  bool CoversScreen(const Rect& area) const;
  bool IsUpright() const;
  Rect Snap(const Rect& area) const;
  int WholePixels(float length) const { return static_cast<int>(std::lround(length * scale_)); }
  int CornerRadius(const Rect& area, float radius) const;
  void Frame(const Rect& area, const CornerMask& mask, const Shade& shade);
  void Fill(const Rect& area, const Shade& shade);
  void Quad(Rect area, Rect texels, const Shade& shade, bool textured = true);
  void WholeQuad(const Rect& area, const Rect& texels, const Shade& shade, bool textured);
  void AddVertex(Vec2 point, Vec2 texel, Color color);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, bool textured);

  DrawList& list_;
  Atlas& atlas_;
  Fonts& fonts_;
  float scale_;
  State state_;
};

}  // namespace engine::ui
