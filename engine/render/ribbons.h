// Strips of light that always face the camera. They take a material of the `ribbon` shader, whose
// picture runs once from end to end before its placement is applied.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/roster.h"

namespace engine {

class LineRenderer : public Rostered<LineRenderer> {
 public:
  std::vector<Vec3> Points{Vec3(0), kForward};  // In the node's space.
  float Width = 0.1f;                           // Grows with the node's x scale.

  void SetPosition(int index, const Vec3& point) { Points.at(index) = point; }
  const MaterialPtr& SharedMaterial() const { return slot_.InUse(); }
  const MaterialPtr& OwnMaterial() { return slot_.Own(); }

  void Read(const Settings& settings) override;

 private:
  MaterialSlot slot_;
};

// The path its node has lately taken, narrowing and fading with age. It starts afresh when enabled.
class TrailRenderer : public Rostered<TrailRenderer> {
 public:
  struct Mark {
    Vec3 Position;
    double Moment;
  };

  float Time = 1;                // Seconds for which a place stays in the trail.
  float WidthMultiplier = 0.1f;  // The width at the head, in world units.

  void Clear() { marks_.clear(); }
  // Oldest first, and never more than a few dozen. The node's own position is the head.
  const std::deque<Mark>& Marks() const { return marks_; }
  const MaterialPtr& SharedMaterial() const { return material_; }

  void Read(const Settings& settings) override;

 private:
  void WhenEnabled() override;
  void AfterFrame() override;

  MaterialPtr material_;
  int segments_ = 8;
  std::deque<Mark> marks_;
};

}  // namespace engine
