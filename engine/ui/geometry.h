// Plane geometry for the interface. Distances are design units; x runs right and y runs down.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/math.h"

namespace engine::ui {

// Indexes a Vec2.
enum Axis { kHorizontal = 0, kVertical = 1 };
inline constexpr Axis kAxes[] = {kHorizontal, kVertical};

struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec2 Size() const { return Max - Min; }
  Vec2 Centre() const { return (Min + Max) * 0.5f; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
  Rect Grown(float by) const { return {Min - by, Max + by}; }
  Rect Within(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  Rect Joined(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
  bool operator==(const Rect&) const = default;
};

// Carries points from an inner space to an outer one by turning, scaling evenly and moving them.
struct Placement {
  Vec2 Basis{1, 0};  // Where the inner x axis ends up.
  Vec2 Origin{0};

  // Scales and turns about a point that stays where it is.
  static Placement About(Vec2 pivot, float scale, float degrees) {
    const float radians = glm::radians(degrees);
    Placement placement{degrees == 0 ? Vec2{scale, 0} : Vec2{std::cos(radians), std::sin(radians)} * scale};
    placement.Origin = pivot - placement.Turn(pivot);
    return placement;
  }

  Vec2 Turn(Vec2 v) const { return {Basis.x * v.x - Basis.y * v.y, Basis.y * v.x + Basis.x * v.y}; }
  Vec2 Apply(Vec2 p) const { return Turn(p) + Origin; }
  Rect Apply(const Rect& r) const {
    const Vec2 size = r.Size();
    const Vec2 b{std::abs(Basis.x), std::abs(Basis.y)};
    return Rect::Around(Apply(r.Centre()), {b.x * size.x + b.y * size.y, b.y * size.x + b.x * size.y});
  }
  Vec2 Undo(Vec2 p) const {
    const Vec2 v = p - Origin;
    return Vec2{Basis.x * v.x + Basis.y * v.y, Basis.x * v.y - Basis.y * v.x} /
           std::max(Basis.x * Basis.x + Basis.y * Basis.y, 1e-12f);
  }
  Placement operator*(const Placement& inner) const { return {Turn(inner.Basis), Apply(inner.Origin)}; }
};

// A distance that may depend on the room there is: "48", "50%" or "100%-96".
struct Length {
  float Units = 0;
  float Share = 0;

  float In(float room) const { return Units + Share * room; }
};

// How a widget sits in its parent along one axis.
struct Span {
  std::optional<Length> Start;   // From the parent's left or top edge.
  std::optional<Length> End;     // From the parent's right or bottom edge.
  std::optional<Length> Centre;  // Of the widget, from the parent's left or top edge.
  std::optional<Length> Size;
  bool Hugs = false;  // As large as its content, where it would otherwise fill the parent.
  float Least = 0;
  std::optional<Length> Most;

  float Margins(float room) const { return (Start ? Start->In(room) : 0) + (End ? End->In(room) : 0); }
};

}  // namespace engine::ui
