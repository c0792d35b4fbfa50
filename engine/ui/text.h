// A block of text. With `markup` set in its layout it understands [size=N], [color=#rrggbb], the gradient
// [color=#top,#bottom] and [b]; without, every character is shown as it stands. It takes the size of its
// text on each axis that the layout leaves open, and shrinks its type to stay inside a fixed box.
// It is laid out again only when its text or its room changes.
#pragma once

#include <string_view>

#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Text : public Widget {
 public:
  explicit Text(Stage& stage);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  bool ReadsMarkup() const { return style_.Markup; }
  void SetFontSize(float size);

  // True when it sticks out of its box even at the smallest type it may shrink to.
  bool Overflows();
  // How often its glyphs have been laid out.
  int LayoutCount() const { return layout_count_; }

 protected:
  void Configure(Attributes& attributes) override;
  Vec2 Arrange(const Room& room) override;
  void Paint(Painter& painter) override;

 private:
  const TextLayout& Laid();
  void Restyle();

  TextStyle style_;
  std::string text_;
  TextLayout layout_;
  Vec2 laid_for_{0};
  Room given_;
  float vertical_align_ = 0.5f;
  int font_version_ = -1;
  int layout_count_ = 0;
  bool stale_ = true;
  bool collapses_ = false;  // Is hidden while it is empty.
};

}  // namespace engine::ui
