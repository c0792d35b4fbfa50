// Makes the bitmaps, other than glyphs, that the painter keeps in the atlas. All measures are pixels.
#pragma once

#include "engine/core/picture.h"
#include "engine/ui/atlas.h"

namespace engine::ui {

// The top left corner of a rounded box. Its last row and column show the straight edges in section.
struct CornerMask {
  enum class Kind { Fill, Stroke, Glow, Outside };

  Kind What = Kind::Fill;
  int Radius = 0;
  int Width = 0;  // Of the stroke or the glow.

  // How far the mask reaches beyond the box's edge, and into the box.
  int Outer() const { return What == Kind::Glow ? Width : 0; }
  int Inner() const { return What == Kind::Stroke ? std::max(Radius, Width) : Radius; }
  Bitmap Draw() const;
};

struct PictureFit {
  glm::ivec2 Box{0};
  int Radius = 0;  // Of the corners it is cut to.
  bool Stretch = false;
  bool Grey = false;
};

// A picture scaled into a box and centred there. Unless it is stretched, it keeps its proportions.
Bitmap ScalePicture(const Picture& picture, const PictureFit& fit);
// The size that ScalePicture gives a picture of this size.
glm::ivec2 FittedSize(glm::ivec2 picture, const PictureFit& fit);

float Brightness(Color color);

}  // namespace engine::ui
