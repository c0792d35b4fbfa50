/*
 * Edits a line of text and paints it with its prompt, caret and unfinished composition. Finished
 * text lives in text_ and the composition in unfinished_; Paint joins them at caret_, which counts
 * code points and stays within the text. Laid caches the layout of the string last asked for, and
 * CaretX reads it. Paint also leaves left_ behind, which Pressed needs to turn a point into a
 * caret position.
 */
#include "engine/ui/text_input.h"

#include "engine/ui/attributes.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"
#include "engine/ui/text/code_points.h"

namespace engine::ui {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kPromptAlpha = 0.4f;

}  // namespace

void TextInput::Configure(Attributes& attributes) {
  Widget::Configure(attributes);
  attributes.Read("fontSize", style_.Size);
  attributes.Read("prompt", prompt_);
  attributes.ReadShare("align", {"left", "centre", "right"}, style_.Align);
  limit_ = attributes.Get("limit", 200);
  style_.Wraps = false;
}

std::string TextInput::GetText() const { return ToUtf8(text_); }

void TextInput::SetText(std::string_view text) {
  text_ = ToCodePoints(text);
  unfinished_.clear();
  caret_ = text_.size();
  Changed();
}

void TextInput::Type(std::string_view text) {
  unfinished_.clear();
  for (const char32_t character : ToCodePoints(text)) {
    // Control characters and whatever goes beyond the limit are dropped, one character at a time,
    // so a long piece is cut rather than refused.
    if (character >= U' ' && text_.size() < limit_) text_.insert(caret_++, 1, character);
  }
  Changed();
}

void TextInput::Compose(std::string_view unfinished) {
  unfinished_ = ToCodePoints(unfinished);
  Changed();
}

void TextInput::Apply(Edit edit) {
  const std::size_t length = text_.size();
  switch (edit) {
    case Edit::Backspace:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    // At the end of the text this erases nothing, which std::u32string allows.
    case Edit::Delete: text_.erase(caret_, 1); break;
    // The comparison counts as 1 or 0, so the unsigned caret does not wrap below zero.
    case Edit::Left: caret_ -= caret_ > 0; break;
    case Edit::Right: caret_ += caret_ < text_.size(); break;
    case Edit::Home: caret_ = 0; break;
    case Edit::End: caret_ = text_.size(); break;
  }
  // Moving the caret leaves the length alone and is not reported.
  if (text_.size() != length) Changed();
}

void TextInput::Changed() {
  if (OnChange) OnChange(*this);
}

void TextInput::Pressed(Vec2 point) {
  GetStage().SetFocus(this);
  if (IsComposing()) return;
  const TextLayout& layout = Laid(GetText());
  caret_ = text_.size();
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    // The middle of a glyph decides: with left_ at 10, a glyph at 20 and an advance of 12, a point
    // at 35 is left of 36 and puts the caret before it.
    if (point.x < left_ + glyph.Position.x + glyph.Advance / 2) {
      caret_ = glyph.Character;
      break;
    }
  }
}

const TextLayout& TextInput::Laid(const std::string& shown) {
  // No lines means nothing was laid out yet, or the text was empty.
  if (shown != laid_text_ || layout_.Lines == 0) {
    laid_text_ = shown;
    // The width of 0 does not matter, because Configure turns wrapping off.
    layout_ = LayOutText(GetStage().GetFonts(), shown, style_, 0);
  }
  return layout_;
}

// Laid must have run first for the string in question. Character 0 gives 0.
float TextInput::CaretX(std::size_t character) const {
  float x = 0;
  for (const PlacedGlyph& glyph : layout_.Glyphs) {
    if (static_cast<std::size_t>(glyph.Character) < character) x = glyph.Position.x + glyph.Advance;
  }
  return x;
}

void TextInput::Paint(Painter& painter) {
  const bool focused = GetStage().Focus() == this;
  const bool prompting = text_.empty() && !IsComposing();
  const TextLayout& layout =
      Laid(prompting ? prompt_ : ToUtf8(std::u32string(text_).insert(caret_, unfinished_)));
  const float caret_x = CaretX(caret_ + unfinished_.size());

  const Vec2 room = Box().Size() - Vec2{kCaretWidth, 0};
  // Short text is aligned; long text slides left to keep the caret in view. With a room of 200 and
  // the caret at 260, left_ is -60.
  left_ = std::min(std::max(0.f, room.x - layout.Size.x) * style_.Align, room.x - caret_x);
  if (!painter.Clip(Box())) return;
  painter.Glyphs(layout, {left_, (room.y - layout.Size.y) / 2},
                 GetColor() * Color{1, 1, 1, prompting ? kPromptAlpha : 1});

  const BoxStyle ink = BoxStyle::Plain(GetColor());
  const float top = room.y / 2 - style_.Size * 0.6f;
  const float bottom = room.y / 2 + style_.Size * 0.6f;
  // The underline runs from where the composition begins to the caret at its end.
  if (IsComposing()) painter.Box({{left_ + CaretX(caret_), bottom - 2}, {left_ + caret_x, bottom}}, ink);
  // The caret shows for the first 0.6 of each second.
  if (focused && std::fmod(GetStage().Time(), 1.0) < 0.6) {
    painter.Box({{left_ + caret_x, top}, {left_ + caret_x + kCaretWidth, bottom}}, ink);
  }
}

}  // namespace engine::ui
