// A widget with children. A component is a container with a name space of its own: its children, controllers
// and transitions are found by name. A group only gathers widgets, so lookups see straight through it.
// A lookup of something that is missing, or of another kind, throws LayoutError with the path.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/box_style.h"
#include "engine/ui/controller.h"
#include "engine/ui/transition.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Container : public Widget {
 public:
  using Widget::Widget;

  // `path` is a child's name, or names joined by '/' to reach into components.
  template <class T = Widget>
  T& Child(std::string_view path) const {
    return Require(path).template As<T>();
  }
  Widget* FindChild(std::string_view path) const;
  // Direct children, bottom to top.
  int ChildCount() const { return static_cast<int>(children_.size()); }
  template <class T = Widget>
  T& ChildAt(int index) const {
    return Require(index).template As<T>();
  }
  // Calls `visit` for every widget below this one, parents first.
  void ForEachDescendant(const std::function<void(Widget&)>& visit) const;

  Controller& GetController(std::string_view name) const;
  Transition& GetTransition(std::string_view name) const;

  // The caption is the child "title" (or that child's own caption); the icon is the image "icon".
  const std::string& Title() const;
  void SetTitle(std::string_view title);
  void SetTitleColor(Color color);
  void SetIcon(std::string_view url);

  Widget& Add(std::unique_ptr<Widget> child);
  std::unique_ptr<Widget> Remove(Widget& child);

  // Replaces the layout's room between the box and its children.
  const Rect& Padding() const { return padding_; }
  void SetPadding(const Rect& padding);

  Container* AsContainer() override { return this; }
  bool IsGroup() const { return group_; }
  // The id of the layout it was made from, such as "ui://row/plan"; empty for one written in place.
  const std::string& Url() const { return url_; }

 protected:
  void Configure(Attributes& attributes) override;
  Vec2 Arrange(const Room& room) override;
  void Paint(Painter& painter) override;
  Widget* Pick(Vec2 point) override;

  // The box without its padding.
  Rect Inside(Vec2 size) const { return {padding_.Min, size - padding_.Max}; }

  std::vector<std::unique_ptr<Widget>> children_;
  BoxStyle box_;
  std::optional<Axis> flow_;
  float gap_ = 0;
  Rect padding_;           // Min is left and top, Max is right and bottom.
  Vec2 shift_{0};          // How far scrolling has moved the children.
  float soft_top_ = 0;     // How far down from the top of the clip the children fade in,
  float soft_bottom_ = 0;  // and how far up from its bottom they fade out.
  bool clips_ = false;

 private:
  friend class Builder;
  friend class Pointer;
  friend class Widget;

  Widget& Require(std::string_view path) const;
  Widget& Require(int index) const;
  Widget* FindNamed(std::string_view name) const;
  // Whether a child takes part in the flow and in the container's size.
  static bool Counts(const Widget& child);
  // Whether its size depends on what the other children leave or make of the container's.
  static bool Waits(const Widget& child, const Room& room);
  void Include(const Widget& child, Vec2& content) const;
  void PlaceChildren(const Rect& inside, Vec2 content);

  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  std::string url_;
  std::optional<Color> scrim_;  // Covers the whole stage beneath the container, and stops presses.
  float justify_ = 0;           // Where a flow sits in spare room: 0 at the start, 1 at the end.
  bool group_ = false;
};

}  // namespace engine::ui
