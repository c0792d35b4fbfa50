// The base of everything on a Stage. A widget is owned by its parent and lives as long as the parent does.
// Setters only note the change: layout happens when a frame ends or when somebody asks for a measure, and
// never for what is hidden. Setting a value that is already there costs nothing.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class Attributes;
class Container;
class Painter;
class Stage;

// A layout lacks what the code asks of it. The message names the place.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a transition may do to a widget without disturbing the layout. It acts about the widget's centre.
struct Pose {
  Vec2 Offset{0};
  float Scale = 1;
  float Degrees = 0;
};

class Widget : public Object {
 public:
  using Handler = std::function<void(Widget& sender)>;

  explicit Widget(Stage& stage) : stage_(stage) {}

  Stage& GetStage() const { return stage_; }
  const std::string& Name() const { return name_; }
  Container* Parent() const { return parent_; }
  // The component this widget is a named child of: the nearest ancestor that is not a mere group.
  Container* Owner() const;
  // The names from the stage down to here, for messages.
  std::string Path() const;

  // Whether it is `other`, or somewhere inside it.
  bool IsWithin(const Widget& other) const;
  virtual Container* AsContainer() { return nullptr; }

  // This widget as a more special kind. Throws LayoutError if it is not one.
  template <class T>
  T& As() {
    if (auto* special = dynamic_cast<T*>(this)) return *special;
    throw LayoutError(Path() + " is not the kind of widget that the code expects");
  }

  // False when switched off, or when its controller is on a page that leaves it out.
  bool IsVisible() const { return visible_ && on_page_; }
  void SetVisible(bool visible);
  // Visible, like all its ancestors, and on the stage.
  bool IsShown() const;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // The colour of a text; the tint of a picture, a shape or a container's own box.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Drawn dim and without colour, children included. It stays touchable unless told otherwise.
  void SetGreyed(bool greyed) { greyed_ = greyed; }
  // Presses pass through an untouchable widget and all its children.
  bool IsTouchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }
  Pose& GetPose() { return pose_; }

  Vec2 Size();
  // The box it covers on the stage, in design units.
  Rect Bounds();
  // As much of that box as the panes around it leave in view.
  Rect BoundsInView();
  // Puts its centre at a point of its parent. A pop-up's is of the stage, and moves with it when that is
  // resized.
  void MoveTo(Vec2 centre);
  // Replaces the layout's rule for its place and size along one axis.
  void SetSpan(Axis axis, const Span& span);

  // One handler each: assigning replaces the last one, and a handler may replace itself. They belong to
  // the nearest button, or widget with a handler, around the place pressed. A press that turns into a
  // drag is released without a click.
  Handler OnClick;
  Handler OnPress;
  Handler OnRelease;

  // Free for the game's use, such as a row's index.
  int Data = 0;

 protected:
  // The size a widget must take on each axis, or else the most it may take.
  struct Room {
    Vec2 Size{0};
    std::array<bool, 2> Fixed{};

    bool IsFixed() const { return Fixed[kHorizontal] && Fixed[kVertical]; }
    bool operator==(const Room&) const = default;
  };

  // More room than anything needs, and a time before anything happened.
  static constexpr float kEndless = 1e6f;
  static constexpr double kLongAgo = -1e9;

  virtual void Configure(Attributes& attributes);
  // Runs once the whole component that holds the widget has been built.
  virtual void Finish() {}
  // Lays out the content and returns the size it wants.
  virtual Vec2 Arrange(const Room& room) { return room.Size; }
  virtual void Paint(Painter&) {}
  virtual void BecameVisible() {}
  // The topmost widget here that takes a press at a point of this widget's own space.
  virtual Widget* Pick(Vec2 point);
  virtual bool TakesClicks() const { return OnClick || OnPress || OnRelease; }

  // The pointer, for the widget that takes clicks. Points are in the widget's own space.
  virtual void Pressed(Vec2) {}
  virtual void Released() {}
  virtual void Clicked() {}
  // The pointer, for the nearest widget that accepts a drag along the axis on which it set out.
  virtual bool BeginDrag(Axis) { return false; }
  virtual void Drag(Vec2 /*point*/, Vec2 /*moved*/) {}
  virtual void EndDrag(Vec2 /*velocity*/) {}
  // A press landed in it. Answers true if it was moving so fast that the press meant only to stop it.
  virtual bool Halt() { return false; }
  // How long what it holds goes on moving by itself, as a pane that glides or coasts.
  virtual float SecondsInMotion() const { return 0; }
  virtual bool Wheel(float /*notches*/) { return false; }
  // Runs every frame after Stage::Wake, until it returns false.
  virtual bool Step(float /*seconds*/) { return false; }

  void InvalidateLayout();
  // Brings this widget's layout up to date now, even if it is hidden.
  void Settle();
  Rect Box() const { return {Vec2{0}, size_}; }
  // The size it takes in a room when its content wants this one.
  Vec2 Fit(Vec2 wanted, const Room& room) const;
  Placement ToStage() const;

  std::array<Span, 2> spans_;
  bool solid_ = false;  // Stops presses even without a handler.

 private:
  friend class Builder;
  friend class Container;
  friend class Controller;
  friend class List;
  friend class Pager;
  friend class Pointer;
  friend class Spotlight;
  friend class Stage;

  // Motion that is worked out while drawing, and so costs nothing without a window.
  struct Ambience {
    float Spin = 0;    // Degrees a second.
    float Pulse = 0;   // How much of the alpha comes and goes.
    Vec2 Sway{0};      // How far it drifts to and fro.
    float Period = 2;  // Seconds of one pulse or sway.
    float Appear = 0;  // Seconds over which it eases in when shown.
    Pose From;         // The pose it eases in from.
    float Glide = 0;   // Seconds over which a change of its alpha or scale is drawn easing in.
  };
  // What a gliding widget was last drawn at, and when.
  struct Glided {
    float Alpha = 1;
    float Scale = 1;
    double At = kLongAgo;
  };

  // Takes its size and place in a parent whose inside is `area`.
  void Layout(const Rect& area);
  void Measure(Vec2 area);
  void Position(const Rect& area);
  bool Hugs(Axis axis) const;
  bool FollowsParent(Axis axis) const;
  // Where input that it does not want goes next.
  Widget* Surrounding() const;
  bool NeedsPlace() const { return IsVisible() || settling_; }
  void SetOnPage(bool on_page);
  void VisibilityChanged();
  Placement ToParent(const Pose& pose) const;
  void Draw(Painter& painter);
  // Moves what was drawn last toward the alpha and scale it has now.
  void Glide(double now);
  Widget* PickFromParent(Vec2 point);

  Stage& stage_;
  Container* parent_ = nullptr;
  std::string name_;
  Vec2 position_{0};
  Vec2 size_{0};
  Room room_;
  Pose pose_;
  Ambience ambience_;
  Glided glided_;
  Color color_{1, 1, 1, 1};
  double shown_at_ = kLongAgo;
  float alpha_ = 1;
  bool visible_ = true;
  bool on_page_ = true;
  bool touchable_ = true;
  bool greyed_ = false;
  bool floats_ = false;  // Takes no part in its parent's flow or size.
  bool grows_ = false;   // Takes what room the rest of the flow leaves.
  bool popped_up_ = false;
  bool dirty_ = true;
  bool settling_ = false;
  bool awake_ = false;
};

}  // namespace engine::ui
