// Shows a picture of the package by its "ui://" id, as large as fits its box without distortion. The picture
// is read when it is first drawn. An empty or unknown id draws nothing. The id of a swatch fills the box
// with its colour.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {
struct Picture;
}

namespace engine::ui {

class Image : public Widget {
 public:
  using Widget::Widget;

  const std::string& Source() const { return source_; }
  void SetSource(std::string_view url);
  // Shows a picture made at run time instead; null shows nothing.
  void SetPicture(std::shared_ptr<const Picture> picture);
  const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }

 protected:
  void Configure(Attributes& attributes) override;
  void Finish() override;
  void Paint(Painter& painter) override;

 private:
  void ApplySwatch();

  std::string source_;
  std::shared_ptr<const Picture> picture_;
  std::string picture_key_;  // Names picture_ in the atlas.
  std::optional<Color> swatch_;
  std::vector<std::string> tints_;  // Siblings that take the swatch's colour.
  float radius_ = 0;
  bool stretches_ = false;
};

}  // namespace engine::ui
