// Draws an SVG file into a PNG, large enough to be scaled down to any size it is shown at, or else
// (--exact) of the very size that it states. With --levels it also draws it at a half, a quarter and an
// eighth of that size, beside it as <output>.half.png, .quarter.png and .eighth.png, so that the game need
// not decode far more than it shows. Each is drawn afresh from the shapes, which keeps the small ones as
// sharp as the large.
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace {

constexpr double kPixelsPerUnit = 2;
constexpr double kLeastSide = 256;
constexpr double kLargestSide = 2048;

struct Level {
  const char* Suffix;
  double Divisor;
};
// The full size comes first.
constexpr Level kLevels[] = {{"", 1}, {".half", 2}, {".quarter", 4}, {".eighth", 8}};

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

void Draw(RsvgHandle* drawing, double width, double height, const std::string& output) {
  const RsvgRectangle pixels{0, 0, std::max(1.0, std::round(width)), std::max(1.0, std::round(height))};
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.width),
                                 static_cast<int>(pixels.height)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
  GError* error = nullptr;
  Check(rsvg_handle_render_document(drawing, pen.get(), &pixels, &error), error);

  if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), output.c_str())) {
    throw std::runtime_error(output + ": " + cairo_status_to_string(status));
  }
}

void Convert(const char* source, const std::string& output, const std::string& option) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_file(source, &error), g_object_unref);
  Check(drawing != nullptr, error);

  const RsvgRectangle size = StatedSize(drawing.get());
  const double longer = std::max(size.width, size.height);
  const double scale =
      option == "--exact" ? 1 : std::clamp(longer * kPixelsPerUnit, kLeastSide, kLargestSide) / longer;
  const std::string stem = output.substr(0, output.rfind(".png"));
  const std::span<const Level> levels =
      option == "--levels" ? std::span(kLevels) : std::span(kLevels).first(1);
  for (const Level& level : levels) {
    const double shrunk = scale / level.Divisor;
    Draw(drawing.get(), size.width * shrunk, size.height * shrunk, stem + level.Suffix + ".png");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string option = argc == 4 ? argv[3] : "";
  if (argc != 3 && option != "--exact" && option != "--levels") {
    std::fputs("usage: pack_picture <source.svg> <output.png> [--exact | --levels]\n", stderr);
    return 2;
  }
  try {
    Convert(argv[1], argv[2], option);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s:1: %s\n", argv[1], error.what());
    return 1;
  }
}
