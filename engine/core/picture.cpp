/*
 * Reads and writes PNG through libpng's simplified API, with pixels held as RGBA bytes. Each call
 * starts from NewImage and takes its libpng steps in order, with Check turning a failed one into
 * an exception.
 */
#include "engine/core/picture.h"

#include <png.h>

#include <stdexcept>

namespace engine {
namespace {

png_image NewImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

// On failure libpng has already released what it held.
void Check(int succeeded, const png_image& image) {
  if (!succeeded) throw std::runtime_error(std::string("bad picture: ") + image.message);
}

}  // namespace

Picture Picture::FromPng(std::string_view bytes) {
  png_image image = NewImage();
  Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), image);
  image.format = PNG_FORMAT_RGBA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height)};
  // Starting from std::size_t keeps the product out of 32 bits, where 32768 x 32768 x 4 would wrap
  // to 0.
  picture.Pixels.resize(std::size_t{4} * image.width * image.height);
  Check(png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr), image);
  return picture;
}

glm::ivec2 Picture::PngSize(std::string_view bytes) {
  png_image image = NewImage();
  Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), image);
  // Reading stops at the header, so nothing else frees libpng's state.
  png_image_free(&image);
  return {image.width, image.height};
}

std::string Picture::ToPng() const {
  png_image image = NewImage();
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  image.width = Width;
  image.height = Height;
  // An upper bound; the write puts the true length in `size`, and the string is cut to it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  Check(png_image_write_to_memory(&image, bytes.data(), &size, 0, Pixels.data(), 0, nullptr), image);
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
