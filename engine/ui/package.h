// A bundle's layouts, styles and pictures, found by "ui://" id; docs/layouts.md describes the files. Widgets
// and pictures are made only when they are asked for. One package may serve several stages.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"
#include "engine/core/math.h"

namespace engine {
struct Picture;
}  // namespace engine

namespace engine::ui {

struct PictureFit;

class Package {
 public:
  // Throws AssetError for a malformed file or an id that stands twice. The bundle must outlive the package.
  explicit Package(const Bundle& bundle);
  // A package of one layout file and no pictures.
  explicit Package(std::string_view xml);

  const std::string& Name() const { return name_; }

  // Whether an id names a component, a picture or a swatch.
  bool Has(std::string_view url) const;
  // The id that an alias stands for; any other id is returned as it is.
  std::string_view Resolve(std::string_view url) const;
  std::vector<std::string> ComponentUrls() const;

  // Each of these gives nothing for an unknown name.
  const Element* FindComponent(std::string_view url) const;
  const Element* FindStyle(std::string_view name) const;
  std::optional<Color> FindSwatch(std::string_view url) const;
  // A picture "name.png" may be kept smaller too, as "name.half.png", "name.quarter.png" and
  // "name.eighth.png": this decodes the smallest that the fit does not enlarge.
  std::shared_ptr<const Picture> LoadPicture(std::string_view url, const PictureFit& fit) const;
  // The installed family that stands for a font name.
  std::string FontFamily(std::string_view name) const;

  // "#rrggbb", "#rrggbbaa" or a colour's name, optionally followed by "/percent" of opacity.
  std::optional<Color> ParseColor(std::string_view text) const;

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;

  void Read(const AssetFile& file);
  std::string PictureFile(std::string_view url) const;

  const Bundle* bundle_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<Element>> files_;
  Table<const Element*> components_;
  Table<const Element*> styles_;
  Table<std::string> colors_;
  Table<std::string> swatches_;
  Table<std::string> aliases_;
  Table<std::string> folders_;
  Table<std::string> fonts_;
};

}  // namespace engine::ui
