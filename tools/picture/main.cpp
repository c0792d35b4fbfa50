// Draws an SVG file into a PNG, large enough to be scaled down to any size it is shown at, or else
// (--exact) of the very size that it states.
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr double kPixelsPerUnit = 2;
constexpr double kLeastSide = 256;
constexpr double kLargestSide = 2048;

void Check(bool succeeded, GError*& error) {
  if (succeeded) return;
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(owned ? owned->message : "it cannot be drawn");
}

RsvgRectangle StatedSize(RsvgHandle* drawing) {
  RsvgRectangle size{};
  if (rsvg_handle_get_intrinsic_size_in_pixels(drawing, &size.width, &size.height)) return size;
  gboolean has_view_box = FALSE;
  rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, &has_view_box, &size);
  if (!has_view_box) throw std::runtime_error("it has neither a size nor a viewBox");
  return size;
}

void Convert(const char* source, const char* output, bool exact) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_file(source, &error), g_object_unref);
  Check(drawing != nullptr, error);

  const RsvgRectangle size = StatedSize(drawing.get());
  const double longer = std::max(size.width, size.height);
  const double scale = exact ? 1 : std::clamp(longer * kPixelsPerUnit, kLeastSide, kLargestSide) / longer;
  const RsvgRectangle pixels{0, 0, std::round(size.width * scale), std::round(size.height * scale)};
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.width),
                                 static_cast<int>(pixels.height)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
  Check(rsvg_handle_render_document(drawing.get(), pen.get(), &pixels, &error), error);

  if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), output)) {
    throw std::runtime_error(std::string(output) + ": " + cairo_status_to_string(status));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool exact = argc == 4 && argv[3] == std::string("--exact");
  if (argc != 3 && !exact) {
    std::fputs("usage: pack_picture <source.svg> <output.png> [--exact]\n", stderr);
    return 2;
  }
  try {
    Convert(argv[1], argv[2], exact);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s:1: %s\n", argv[1], error.what());
    return 1;
  }
}
