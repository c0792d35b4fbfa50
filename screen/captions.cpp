/*
 * Keeps one function for each thing bound, run once by Bind and again by Rewrite, in the order of
 * binding. The forms of Bind that take widgets end in the one that takes a function. Nothing is
 * ever unbound, so whatever a function refers to must last as long as Rewrite may be called.
 */
#include "screen/captions.h"

#include "engine/ui/widgets.h"

namespace velmora {
namespace {

namespace ui = engine::ui;

void Write(ui::Widget& widget, const std::string& key) {
  const std::string& text = Util::ToLanguageText(key);
  if (auto* label = dynamic_cast<ui::Text*>(&widget)) {
    label->SetText(text);
  } else if (auto* field = dynamic_cast<ui::TextInput*>(&widget)) {
    field->SetPrompt(text);
  } else if (auto* picture = dynamic_cast<ui::Image*>(&widget)) {
    picture->SetSource(text);
  } else if (key.starts_with("url_")) {
    widget.As<ui::Container>().SetIcon(text);
  } else {
    widget.As<ui::Container>().SetTitle(text);
  }
}

}  // namespace

void CaptionBook::Bind(ui::Widget& widget, std::string key) {
  Bind([&widget, key = std::move(key)] { Write(widget, key); });
}

void CaptionBook::Bind(const ui::Container& parent, std::initializer_list<Entry> children) {
  // The key is copied, since an Entry only views it and the writer is kept.
  for (const Entry& child : children) Bind(parent.Child(child.Path), std::string(child.Key));
}

void CaptionBook::Bind(std::function<void()> write) {
  write();
  writers_.push_back(std::move(write));
}

void CaptionBook::Rewrite() const {
  for (const auto& write : writers_) write();
}

}  // namespace velmora
