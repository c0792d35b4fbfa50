/*
 * Draws corner masks of one byte a pixel, and scales pictures into bitmaps of four bytes a pixel.
 * ScalePicture takes its size from FittedSize, halves the source while it is far too large, lets
 * stb finish the resize and then cuts the corners with a mask drawn by CornerMask. Colours stay
 * independent of alpha until the last loop multiplies them by it, so whatever changes alpha has to
 * come before that loop.
 */
#include "engine/ui/bitmaps.h"

#include <stb/stb_image_resize.h>

namespace engine::ui {
namespace {

// One corner of the mask serves all four, by counting rows and columns from both ends. The radius
// may be at most half of either side: beyond that some pixels would be reached from both ends and
// lose alpha twice.
void RoundCorners(Bitmap& bitmap, int radius) {
  const Bitmap mask = CornerMask{CornerMask::Kind::Fill, radius}.Draw();
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      for (const int row : {y, bitmap.Size.y - 1 - y}) {
        for (const int column : {x, bitmap.Size.x - 1 - x}) {
          std::uint8_t& alpha = bitmap.Pixels[(row * bitmap.Size.x + column) * 4 + 3];
          alpha = static_cast<std::uint8_t>(alpha * mask.Pixels[y * mask.Size.x + x] / 255);
        }
      }
    }
  }
}

// Half the size each way, each pixel the mean of the four it covers, their colours weighted by how opaque
// they are. An odd last row or column is left out.
Picture Halved(const Picture& picture) {
  Picture half{picture.Width / 2, picture.Height / 2, {}};
  half.Pixels.resize(static_cast<std::size_t>(half.Width) * half.Height * 4);
  const auto row_bytes = static_cast<std::size_t>(picture.Width) * 4;
  std::uint8_t* out = half.Pixels.data();
  for (int y = 0; y < half.Height; ++y) {
    const std::uint8_t* top = &picture.Pixels[2 * y * row_bytes];
    const std::uint8_t* bottom = top + row_bytes;
    for (int x = 0; x < half.Width; ++x, top += 8, bottom += 8, out += 4) {
      const unsigned alphas[] = {top[3], top[7], bottom[3], bottom[7]};
      const unsigned alpha = alphas[0] + alphas[1] + alphas[2] + alphas[3];
      for (int channel = 0; channel < 3; ++channel) {
        const unsigned weighted = top[channel] * alphas[0] + top[channel + 4] * alphas[1] +
                                  bottom[channel] * alphas[2] + bottom[channel + 4] * alphas[3];
        // One opaque pixel of 200 beside three clear ones gives an alpha sum of 255, so the colour
        // stays 200 and the alpha becomes 64. Four clear pixels have a sum of 0, which must not be
        // divided by.
        out[channel] = static_cast<std::uint8_t>(alpha ? (weighted + alpha / 2) / alpha : 0);
      }
      out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
    }
  }
  return half;
}

}  // namespace

Bitmap CornerMask::Draw() const {
  // Two more, so that the straight edges can be sampled between equal neighbours.
  const int side = Outer() + Inner() + 2;
  const auto radius = static_cast<float>(Radius);
  const auto width = static_cast<float>(Width);
  // A pixel centred on the edge is half covered; half a pixel further in or out it is full or
  // empty.
  const auto covered = [](float outside) { return std::clamp(0.5f - outside, 0.f, 1.f); };

  Bitmap bitmap{{side, side}, Vec2{0}, {}};
  bitmap.Pixels.reserve(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 from_centre = Vec2(Outer() + Radius) - (Vec2(x, y) + 0.5f);
      // The distance to the rounded edge, negative inside. With a Fill of radius 8, pixel (0, 0)
      // is 7.5 from the arc's centre each way, so it lies 10.6 - 8 = 2.6 outside and stays empty.
      const float outside = glm::length(glm::max(from_centre, Vec2{0})) +
                            std::min(std::max(from_centre.x, from_centre.y), 0.f) - radius;
      float coverage = covered(outside);
      // Takes away the same shape shrunk by the stroke's width, which leaves a ring just inside
      // the edge.
      if (What == Kind::Stroke) coverage -= covered(outside + width);
      if (What == Kind::Outside) coverage = 1 - coverage;
      if (What == Kind::Glow)
        coverage = (1 - coverage) * std::pow(std::clamp(1 - outside / width, 0.f, 1.f), 2.4f);
      bitmap.Pixels.push_back(static_cast<std::uint8_t>(std::lround(coverage * 255)));
    }
  }
  return bitmap;
}

float Brightness(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

// The smaller ratio decides, so that both sides fit: 200 by 100 in a box of 50 by 50 becomes 50 by
// 25. A very thin picture can round to 0, which ScalePicture answers with an empty bitmap.
glm::ivec2 FittedSize(glm::ivec2 picture, const PictureFit& fit) {
  const Vec2 own(picture);
  const Vec2 ratios = Vec2(fit.Box) / own;
  return fit.Stretch ? fit.Box : glm::ivec2(glm::round(own * std::min(ratios.x, ratios.y)));
}

Bitmap ScalePicture(const Picture& picture, const PictureFit& fit) {
  const auto [box, radius, stretch, grey] = fit;
  if (picture.Pixels.empty()) return {};
  const glm::ivec2 size = FittedSize({picture.Width, picture.Height}, fit);
  if (size.x <= 0 || size.y <= 0) return {};

  // A filter that looks far enough to shrink a picture many times over is slow: halving it first until the
  // filter has at most half left to do costs a fraction, and looks the same.
  Picture halved;
  const Picture* source = &picture;
  // Both sides must have a halving to spare, so the source never drops below the target: 1000
  // square on its way to 100 goes through 500 and 250 and stops at 125.
  while (size.x * 2 <= source->Width && size.y * 2 <= source->Height) {
    halved = Halved(*source);
    source = &halved;
  }
  Bitmap bitmap{size, (box - size) / 2,
                std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
  // Strides of 0 mean rows without gaps. Naming channel 3 as alpha makes stb weight the colours by
  // it, so clear pixels do not bleed into the edges.
  stbir_resize_uint8_generic(source->Pixels.data(), source->Width, source->Height, 0, bitmap.Pixels.data(),
                             size.x, size.y, 0, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  RoundCorners(bitmap, std::min({radius, size.x / 2, size.y / 2}));
  for (std::size_t at = 0; at < bitmap.Pixels.size(); at += 4) {
    std::uint8_t* pixel = &bitmap.Pixels[at];
    if (grey)
      std::fill_n(pixel, 3, static_cast<std::uint8_t>(Brightness(Color(pixel[0], pixel[1], pixel[2], 0))));
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
  return bitmap;
}

}  // namespace engine::ui
