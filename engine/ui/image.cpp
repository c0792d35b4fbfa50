/*
 * Draws one of three things, in this order: a swatch's colour, a picture handed over at run time,
 * or a picture loaded from the package by id. The setters keep these apart by clearing what they
 * replace, and loading is left to a callback given to the painter.
 */
#include "engine/ui/image.h"

#include "engine/core/picture.h"
#include "engine/ui/attributes.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"

namespace engine::ui {

void Image::Configure(Attributes& attributes) {
  Widget::Configure(attributes);
  attributes.Read("src", source_);
  attributes.Read("stretch", stretches_);
  attributes.Read("radius", radius_);
  for (const std::string_view name : attributes.Words("tints")) tints_.emplace_back(name);
}

// Configure fills source_ directly, so the swatch is first looked up here.
void Image::Finish() { ApplySwatch(); }

void Image::SetSource(std::string_view url) {
  // Comes before the early return, so that setting the same id again still drops a run-time
  // picture.
  picture_.reset();
  if (source_ == url) return;
  source_ = url;
  ApplySwatch();
}

void Image::SetPicture(std::shared_ptr<const Picture> picture) {
  // Also clears the swatch, which Paint would otherwise prefer to the picture.
  SetSource("");
  picture_ = std::move(picture);
  if (!picture_) return;
  const std::string_view bytes(reinterpret_cast<const char*>(picture_->Pixels.data()),
                               picture_->Pixels.size());
  picture_key_ = std::to_string(std::hash<std::string_view>{}(bytes));
}

void Image::ApplySwatch() {
  swatch_ = source_.empty() ? std::nullopt : GetStage().GetPackage().FindSwatch(source_);
  if (!swatch_) return;
  for (const std::string& name : tints_) Owner()->Child(name).SetColor(*swatch_);
}

void Image::Paint(Painter& painter) {
  if (swatch_) {
    painter.Box(Box(), BoxStyle::Plain(*swatch_, radius_), GetColor());
  } else if (picture_) {
    painter.Image(
        Box(), picture_key_, [this](const PictureFit&) { return picture_; }, stretches_, radius_, GetColor());
  } else if (!source_.empty()) {
    const auto load = [this](const PictureFit& fit) {
      return GetStage().GetPackage().LoadPicture(source_, fit);
    };
    painter.Image(Box(), source_, load, stretches_, radius_, GetColor());
  }
}

}  // namespace engine::ui
