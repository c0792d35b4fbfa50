/*
 * Keeps a container's children, finds them by name, draws them and picks the one under a point.
 * The container owns its children, and their order in the vector is the order of drawing, which
 * Pick walks backwards. Groups are transparent to names, while components are entered only by a
 * path. Changes to the children or the padding invalidate the layout.
 */
#include "engine/ui/container.h"

#include "engine/ui/attributes.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

template <class T>
T& Named(const std::vector<std::unique_ptr<T>>& items, std::string_view name, const Widget& owner,
         const char* kind) {
  for (const auto& item : items) {
    if (item->Name() == name) return *item;
  }
  throw LayoutError(owner.Path() + " has no " + kind + " " + std::string(name));
}

// If the title is itself a container, the search goes on to that one's title, and so on until
// something else is reached, which must be a Text.
Text& CaptionOf(const Container& container) {
  Widget& title = container.Child("title");
  const auto* inner = dynamic_cast<Container*>(&title);
  return inner ? CaptionOf(*inner) : title.As<Text>();
}

}  // namespace

void Container::Configure(Attributes& attributes) {
  Widget::Configure(attributes);
  box_ = BoxStyle::Read(attributes);
  attributes.Read("clip", clips_);
  attributes.Read("gap", gap_);
  attributes.ReadShare("justify", {"start", "centre", "end"}, justify_);
  if (Color scrim; attributes.Read("scrim", scrim)) scrim_ = scrim;
  if (float down = 0; attributes.ReadShare("flow", {"row", "column"}, down)) {
    flow_ = down > 0 ? kVertical : kHorizontal;
  }
  if (const std::vector<float> sides = attributes.Numbers("padding"); !sides.empty()) {
    // Sides run clockwise from the top, and a short list repeats: "8 12" gives 8 at top and
    // bottom, 12 at right and left.
    const auto side = [&](std::size_t clockwise) { return sides[clockwise % sides.size()]; };
    padding_ = {{side(3), side(0)}, {side(1), side(2)}};
  }
}

// Direct children win over those in groups, whatever their order. Only groups are searched
// further, so names inside a component stay hidden.
Widget* Container::FindNamed(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  for (const auto& child : children_) {
    const Container* inner = child->AsContainer();
    if (Widget* found = inner && inner->group_ ? inner->FindNamed(name) : nullptr) return found;
  }
  return nullptr;
}

Widget* Container::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  // Without a slash, substr takes the whole path and the child found is the answer.
  Widget* first = FindNamed(path.substr(0, slash));
  if (!first || slash == path.npos) return first;
  return first->AsContainer() ? first->AsContainer()->FindChild(path.substr(slash + 1)) : nullptr;
}

Widget& Container::Require(std::string_view path) const {
  if (Widget* child = FindChild(path)) return *child;
  throw LayoutError(Path() + " has no child " + std::string(path));
}

Widget& Container::Require(int index) const {
  if (index >= 0 && index < ChildCount()) return *children_[index];
  throw LayoutError(Path() + " has no child number " + std::to_string(index));
}

void Container::ForEachDescendant(const std::function<void(Widget&)>& visit) const {
  // By index: a visit may lay out a list, which then gains rows.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // This refers to the widget and not to its slot, so it outlives a growing vector. It is used
    // again after the visit, which therefore must not destroy it.
    Widget& child = *children_[i];
    visit(child);
    if (const Container* inner = child.AsContainer()) inner->ForEachDescendant(visit);
  }
}

Controller& Container::GetController(std::string_view name) const {
  return Named(controllers_, name, *this, "controller");
}

Transition& Container::GetTransition(std::string_view name) const {
  return Named(transitions_, name, *this, "transition");
}

const std::string& Container::Title() const { return CaptionOf(*this).GetText(); }
void Container::SetTitle(std::string_view title) { CaptionOf(*this).SetText(title); }
void Container::SetTitleColor(Color color) { CaptionOf(*this).SetColor(color); }
void Container::SetIcon(std::string_view url) { Child<Image>("icon").SetSource(url); }

void Container::SetPadding(const Rect& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  InvalidateLayout();
}

Widget& Container::Add(std::unique_ptr<Widget> child) {
  child->parent_ = this;
  Widget& added = *children_.emplace_back(std::move(child));
  // Marked directly, as the call below is made on the container and not on the child.
  added.dirty_ = true;
  InvalidateLayout();
  return added;
}

// Accepts direct children only, and hands ownership to the caller.
std::unique_ptr<Widget> Container::Remove(Widget& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Widget>::get);
  if (found == children_.end()) throw LayoutError(child.Path() + " is no child of " + Path());
  // Moved out first, since erasing a slot that still owned the widget would destroy it.
  std::unique_ptr<Widget> removed = std::move(*found);
  children_.erase(found);
  removed->parent_ = nullptr;
  InvalidateLayout();
  return removed;
}

void Container::Paint(Painter& painter) {
  // The scrim and the box come before the clip and the shift, so they neither get cut nor scroll
  // with the children.
  if (scrim_) painter.Cover(*scrim_);
  painter.Box(Box(), box_, GetColor());

  const Painter::Saved saved(painter);
  if (clips_ && !painter.Clip(Box())) return;
  if (soft_top_ > 0) painter.SoftenTop(soft_top_);
  if (soft_bottom_ > 0) painter.SoftenBottom(soft_bottom_);
  painter.Enter({.Origin = shift_});
  for (const auto& child : children_) {
    if (!child->popped_up_) child->Draw(painter);
  }
}

Widget* Container::Pick(Vec2 point) {
  if (!clips_ || Box().Contains(point)) {
    // The topmost child is asked first. Taking away shift_ undoes the move made in Paint, but the
    // clip is tested with the unshifted point, as the box does not scroll.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
      if ((*child)->popped_up_) continue;
      if (Widget* picked = (*child)->PickFromParent(point - shift_)) return picked;
    }
  }
  // With a scrim, the container takes any point its children leave, even outside its box.
  return scrim_ ? this : Widget::Pick(point);
}

}  // namespace engine::ui
