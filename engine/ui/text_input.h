// A field for one line of plain text. A press gives it the keyboard, with the input method's unfinished
// text shown in place; a press elsewhere, Enter or hiding it takes the keyboard away.
#pragma once

#include <string_view>

#include "engine/ui/text.h"

namespace engine::ui {

class TextInput : public Widget {
 public:
  enum class Edit { Backspace, Delete, Left, Right, Home, End };

  using Widget::Widget;

  std::string GetText() const;
  void SetText(std::string_view text);
  // Shown dimly while the field is empty.
  void SetPrompt(std::string_view prompt) { prompt_ = prompt; }

  // What the keyboard does. Text past the field's limit, counted in code points, is dropped.
  void Type(std::string_view text);
  void Compose(std::string_view unfinished);
  bool IsComposing() const { return !unfinished_.empty(); }
  void Apply(Edit edit);

  // The code points shown, the input method's unfinished ones among them, so that a count can warn before
  // the limit drops any.
  std::size_t Length() const { return text_.size() + unfinished_.size(); }
  std::size_t Limit() const { return limit_; }
  // Runs after each change of the text or of the unfinished text, by the keyboard or by SetText.
  Handler OnChange;

 protected:
  void Configure(Attributes& attributes) override;
  void Paint(Painter& painter) override;
  bool TakesClicks() const override { return true; }
  void Pressed(Vec2 point) override;

 private:
  const TextLayout& Laid(const std::string& shown);
  float CaretX(std::size_t character) const;
  void Changed();

  std::u32string text_;
  std::u32string unfinished_;
  std::string prompt_;
  std::string laid_text_;
  TextLayout layout_;
  TextStyle style_;
  std::size_t caret_ = 0;
  std::size_t limit_ = 0;
  float left_ = 0;  // Where the text begins; it slides left to keep the caret in view.
};

}  // namespace engine::ui
