/*
 * Reads the layout files into tables keyed by full id or plain name, and answers lookups from
 * them. Components, swatches and pictures are looked up through Resolve, so an alias works for
 * each of them. Colour texts are only parsed and pictures only decoded when asked for, while a
 * duplicate entry fails during reading.
 */
#include "engine/ui/package.h"

#include "engine/assets/bundle.h"
#include "engine/core/picture.h"
#include "engine/ui/bitmaps.h"

namespace engine::ui {
namespace {

constexpr std::string_view kScheme = "ui://";
// A picture "name.png" may be kept at smaller sizes too, as "name.half.png" and so on: smallest first.
constexpr std::string_view kSmallerLevels[] = {".eighth", ".quarter", ".half"};

template <class Table>
const typename Table::mapped_type* Lookup(const Table& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

template <class Table>
void Enter(Table& table, const std::string& key, typename Table::mapped_type value, const Element& origin) {
  // emplace does not overwrite, so a second entry under the same key is noticed here instead of
  // replacing the first.
  if (!table.emplace(key, std::move(value)).second) origin.Fail(key + " stands twice");
}

}  // namespace

Package::Package(const Bundle& bundle) : bundle_(&bundle) {
  for (const std::string& name : bundle.AssetNames()) {
    if (name.ends_with(".xml")) Read(bundle.Read(name));
  }
}

Package::Package(std::string_view xml) { Read({"", "layout", std::string(xml)}); }

void Package::Read(const AssetFile& file) {
  // The tables keep bare pointers into these trees. Each root has its own allocation, so the
  // pointers survive when files_ grows, and no tree may be dropped while the package lives.
  const Element& root = *files_.emplace_back(std::make_unique<Element>(file));
  // A file with another root stays in files_ but registers nothing.
  if (root.Tag != "package") return;
  root.Read("name", name_);
  for (const Element& item : root.Children) {
    const auto text = [&](std::string_view attribute) { return item.Require<std::string>(attribute); };
    const auto url = [&](std::string_view attribute) { return std::string(kScheme) + text(attribute); };
    if (item.Tag == "component") {
      Enter(components_, url("id"), &item, item);
    } else if (item.Tag == "style") {
      Enter(styles_, text("name"), &item, item);
    } else if (item.Tag == "color") {
      Enter(colors_, text("name"), text("value"), item);
    } else if (item.Tag == "swatch") {
      Enter(swatches_, url("id"), text("color"), item);
    } else if (item.Tag == "alias") {
      Enter(aliases_, url("id"), url("to"), item);
    } else if (item.Tag == "folder") {
      Enter(folders_, url("id"), text("path"), item);
    } else if (item.Tag == "font") {
      Enter(fonts_, text("name"), text("family"), item);
    } else {
      item.Fail("a package cannot hold a " + item.Tag);
    }
  }
}

// Follows a single step, so an alias of an alias ends at the second alias. The result views either
// the table or the caller's own text, and must not outlive it.
std::string_view Package::Resolve(std::string_view url) const {
  const std::string* target = Lookup(aliases_, url);
  return target ? *target : url;
}

bool Package::Has(std::string_view url) const {
  return FindComponent(url) || FindSwatch(url) || !PictureFile(url).empty();
}

std::vector<std::string> Package::ComponentUrls() const {
  std::vector<std::string> urls;
  for (const auto& [url, element] : components_) urls.push_back(url);
  return urls;
}

const Element* Package::FindComponent(std::string_view url) const {
  const auto* element = Lookup(components_, Resolve(url));
  return element ? *element : nullptr;
}

const Element* Package::FindStyle(std::string_view name) const {
  const auto* element = Lookup(styles_, name);
  return element ? *element : nullptr;
}

std::optional<Color> Package::FindSwatch(std::string_view url) const {
  const std::string* color = Lookup(swatches_, Resolve(url));
  // Parsed at lookup and not while reading, so a swatch may use a colour that is named in a later
  // file. A text that cannot be parsed gives nothing, like an unknown id.
  return color ? ParseColor(*color) : std::nullopt;
}

std::string Package::PictureFile(std::string_view url) const {
  url = Resolve(url);
  const auto slash = url.rfind('/');
  const std::string* folder = slash == url.npos ? nullptr : Lookup(folders_, url.substr(0, slash));
  if (!folder || !bundle_) return {};
  const std::string file = *folder + std::string(url.substr(slash)) + ".png";
  return bundle_->Contains(file) ? file : std::string();
}

std::shared_ptr<const Picture> Package::LoadPicture(std::string_view url, const PictureFit& fit) const {
  const std::string file = PictureFile(url);
  if (file.empty()) return nullptr;
  const std::string stem = file.substr(0, file.size() - std::string_view(".png").size());
  for (const std::string_view level : kSmallerLevels) {
    const std::string smaller = stem + std::string(level) + ".png";
    if (!bundle_->Contains(smaller)) continue;
    const std::string bytes = bundle_->Read(smaller).Bytes;
    const glm::ivec2 size = Picture::PngSize(bytes);
    const glm::ivec2 shown = FittedSize(size, fit);
    // With levels of 64 and 128 pixels square and a fit that comes to 100, the 64 is passed over
    // and the 128 is decoded. The size is checked first, so a level that is too small is never
    // decoded.
    if (shown.x <= size.x && shown.y <= size.y)
      return std::make_shared<const Picture>(Picture::FromPng(bytes));
  }
  // The full size is the last resort, taken even if the fit enlarges it.
  return std::make_shared<const Picture>(Picture::FromPng(bundle_->Read(file).Bytes));
}

std::string Package::FontFamily(std::string_view name) const {
  if (const std::string* family = Lookup(fonts_, name)) return *family;
  // The table is sorted, so an empty name gets the font whose name comes first in order, not the
  // one declared first. An unknown name is passed on as a family of its own.
  if (name.empty()) return fonts_.empty() ? "sans-serif" : fonts_.begin()->second;
  return std::string(name);
}

std::optional<Color> Package::ParseColor(std::string_view text) const {
  float percent = 100;
  if (const auto slash = text.find('/'); slash != text.npos) {
    if (!ParseValue(text.substr(slash + 1), percent)) return std::nullopt;
    text = text.substr(0, slash);
  }
  // Names are looked up once: a colour whose value is another colour's name gives nothing, because
  // the result must start with '#'.
  if (const std::string* named = Lookup(colors_, text)) text = *named;
  Color color;
  if (!text.starts_with('#') || !ParseValue(text, color)) return std::nullopt;
  // Multiplies the colour's own alpha: an alpha of 0.5 with "/50" ends at 0.25.
  color.a *= percent / 100;
  return color;
}

}  // namespace engine::ui
