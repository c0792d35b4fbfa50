/*
 * Lays out a string on demand and paints it. Changes to the text or its size only mark the layout
 * stale; Laid does the work when Arrange, Overflows or Paint asks, and reuses the result while
 * text, room and font version stay the same. Arrange stores the room in given_, against which Laid
 * measures, so it has to run before painting.
 */
#include "engine/ui/text.h"

#include "engine/ui/attributes.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"

namespace engine::ui {
namespace {

constexpr float kLeastZoom = 0.6f;
constexpr float kZoomStep = 0.93f;

// A width of 100.8 still fits a room of 100, thanks to the slack.
bool Fits(const TextLayout& layout, Vec2 room) {
  constexpr float kSlack = 1;
  // The leading of a single line may stick out; nobody sees it.
  return !layout.SplitsWord && layout.Size.x <= room.x + kSlack &&
         (layout.Lines <= 1 || layout.Size.y <= room.y + kSlack);
}

}  // namespace

Text::Text(Stage& stage) : Widget(stage) {
  for (Span& span : spans_) span.Hugs = true;
}

void Text::Configure(Attributes& attributes) {
  Widget::Configure(attributes);
  attributes.Read("text", text_);
  attributes.Read("font", style_.Font);
  attributes.Read("fontSize", style_.Size);
  attributes.Read("leastFontSize", style_.LeastSize);
  attributes.Read("leading", style_.Leading);
  attributes.Read("tracking", style_.Tracking);
  attributes.Read("bold", style_.Bold);
  attributes.Read("capitals", style_.Capitals);
  attributes.Read("markup", style_.Markup);
  attributes.Read("wrap", style_.Wraps);
  attributes.Read("ellipsis", style_.Trails);
  attributes.ReadShare("align", {"left", "centre", "right"}, style_.Align);
  attributes.ReadShare("valign", {"top", "centre", "bottom"}, vertical_align_);
  if (attributes.Read("collapse", collapses_) && collapses_) SetVisible(!text_.empty());
}

void Text::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  // Markup is read first because a string of nothing but tags, such as [b][/b], has no characters
  // to show.
  if (collapses_)
    SetVisible(!(style_.Markup ? ReadMarkup(text_, {}) : ReadPlain(text_, {})).Characters.empty());
  Restyle();
}

void Text::SetFontSize(float size) {
  style_.Size = size;
  Restyle();
}

void Text::Restyle() {
  stale_ = true;
  // In a fixed room the text cannot change the widget's size, so the surrounding layout still
  // holds.
  if (!given_.IsFixed()) InvalidateLayout();
}

Vec2 Text::Arrange(const Room& room) {
  given_ = room;
  // A fixed room needs no measuring, which puts off the layout until something else asks for it.
  return room.IsFixed() ? room.Size : Laid().Size;
}

const TextLayout& Text::Laid() {
  Fonts& fonts = GetStage().GetFonts();
  if (!stale_ && laid_for_ == given_.Size && font_version_ == fonts.Version()) return layout_;
  stale_ = false;
  laid_for_ = given_.Size;
  font_version_ = fonts.Version();
  ++layout_count_;

  float zoom = 1;
  layout_ = LayOutText(fonts, text_, style_, laid_for_.x);
  // A word longer than a whole line of running text is split rather than shrinking everything around it.
  const auto acceptable = [&] {
    return Fits(layout_, laid_for_) || (layout_.Lines > 2 && layout_.Size.y <= laid_for_.y);
  };
  // The zoom falls through 0.93 and 0.865 to 0.602 after seven steps; an eighth would give 0.56,
  // below kLeastZoom.
  while (!acceptable() && zoom * kZoomStep >= kLeastZoom) {
    zoom *= kZoomStep;
    layout_ = LayOutText(fonts, text_, style_, laid_for_.x, zoom);
  }
  return layout_;
}

bool Text::Overflows() {
  Settle();
  return !Fits(Laid(), given_.Size);
}

void Text::Paint(Painter& painter) {
  if (text_.empty() || !painter.Sees(Box())) return;
  const TextLayout& layout = Laid();
  // The spare room is shared out by alignment: a layout 60 wide in a box of 100, centred, starts
  // at 20.
  painter.Glyphs(layout, (Box().Size() - layout.Size) * Vec2{style_.Align, vertical_align_}, GetColor());
}

}  // namespace engine::ui
