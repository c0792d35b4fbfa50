/*
 * Works out a shot in steps: the dolly gives a local point, the followed node or else the camera's
 * own turns it into a world position, and the aim target or else the own node's rotation decides
 * the view. It is computed anew at each call, so animated values count at once.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>

#include "engine/assets/template.h"

namespace engine {

// A Catmull-Rom spline.
Vec3 Dolly::Point() const {
  if (Path.empty()) return Offset;
  const int last = static_cast<int>(Path.size()) - 1;
  const float place = std::clamp(Position, 0.0f, static_cast<float>(last));
  // Position 1.25 gives stretch 1 and t 0.25, a quarter into the curve from the second point to
  // the third.
  const int stretch = static_cast<int>(place);
  const float t = place - static_cast<float>(stretch);
  // Past either end the end point repeats, so the first and last stretches also have four points
  // to work with.
  const auto at = [&](int step) { return Path[std::clamp(stretch + step, 0, last)]; };
  const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
  return Offset + b +
         0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Shot VirtualCamera::CurrentShot() const {
  Shot shot{(Follow ? *Follow : Owner()).ToWorld(Track.Point()), Owner().Rotation(), FieldOfView};
  if (Aim.Target) {
    // Aim.Offset turns with the target but takes no scale from it.
    const Vec3 point = Aim.Target->Position() + Aim.Target->Rotation() * Aim.Offset;
    shot.Rotation = LookRotation(point - shot.Position);
  }
  return shot;
}

void VirtualCamera::Read(const Settings& settings) {
  Viewpoint::Read(settings);
  settings.Read("FieldOfView", FieldOfView);
  settings.Read("Follow", Follow);
  for (const Element& part : settings.Source.Children) {
    if (part.Tag == "Dolly") {
      part.Read("Path", Track.Path);
      part.Read("Position", Track.Position);
      part.Read("Offset", Track.Offset);
    } else if (part.Tag == "Composer") {
      settings.Nested(part).Read("Target", Aim.Target);
      part.Read("Offset", Aim.Offset);
    } else {
      part.Fail("a virtual camera has no " + part.Tag);
    }
  }
}

std::span<float> VirtualCamera::AnimatedValue(std::string_view name) {
  if (name == "FieldOfView") return NumbersOf(FieldOfView);
  if (name == "DollyPosition") return NumbersOf(Track.Position);
  if (name == "DollyOffset") return NumbersOf(Track.Offset);
  if (name == "AimOffset") return NumbersOf(Aim.Offset);
  return {};
}

}  // namespace engine
