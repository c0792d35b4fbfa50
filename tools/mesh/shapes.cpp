/*
 * Turns one shape statement into faces, polygons or a lamp in the mesh builder. AddShape looks the
 * verb up in a table and calls its function, and those functions share a few makers: Revolve spins
 * a profile about an axis, Skin joins two outlines, and Raise lifts an outline along y. Profiles
 * are read by ReadStations, which pairs every point with a paint. The shapes give an outward
 * direction or normals, and leave the winding of triangles to the builder.
 */
#include "tools/mesh/shapes.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/constants.hpp>

namespace art {
namespace {

using glm::vec2;
using glm::vec3;

// Holds references only, so it is good for the one call that AddShape makes with it.
struct Shape {
  const Statement& Source;
  const Palette& Paints;
  MeshBuilder& Mesh;

  const Paint& PaintNamed(const std::string& name) const {
    if (!Paints.contains(name)) Source.Fail("there is no paint `" + name + "`");
    return Paints.at(name);
  }
  const Paint& MainPaint() const { return PaintNamed(Source.Word(0)); }
  // Without the option, the statement's first word names the paint, as for the main one.
  const Paint& PaintOption(const std::string& key) const {
    return PaintNamed(Source.Text(key, Source.Word(0)));
  }
  int Count(const std::string& key, int fallback, int least) const {
    // The fraction is cut off before the test, so 2.9 with a least of 3 fails.
    const int count = static_cast<int>(Source.Number(key, static_cast<float>(fallback)));
    if (count < least) Source.Fail("`" + key + "` is too small");
    return count;
  }
};

// A point of a profile, with the paint of the stretch that ends at it.
struct Station {
  // Their meaning depends on the shape: radius and height for a lathe, z, width, height and an
  // optional lift for a hull, x, y and z for a strut.
  std::vector<float> Numbers;
  // Points into the palette, which must outlive the station.
  const Paint* Coat;

  vec2 Point() const { return {Numbers[0], Numbers[1]}; }
};

std::vector<Station> ReadStations(const Shape& shape, std::size_t least, std::size_t most) {
  std::vector<Station> stations;
  const Paint* paint = &shape.MainPaint();
  // A word that starts with a letter changes the paint for the points after it. In `steel 0,0 1,0
  // glass 1,2` the first stretch is steel and the second is glass. The first word is already the
  // main paint, so meeting it here changes nothing.
  for (const std::string& word : shape.Source.Words) {
    if (std::isalpha(static_cast<unsigned char>(word[0]))) {
      paint = &shape.PaintNamed(word);
    } else {
      stations.push_back({shape.Source.Numbers(word, least, most), paint});
    }
  }
  if (stations.size() < 2) shape.Source.Fail("a profile needs two points or more");
  return stations;
}

// 1 when the outline runs anticlockwise, else -1.
float TurnOf(const std::vector<vec2>& outline) {
  // The sum is twice the signed area: the unit square taken anticlockwise gives 2. An outline with
  // no area counts as anticlockwise.
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area < 0 ? -1.0f : 1.0f;
}

// Turns a profile of (radius, height) points about the z or y axis.
void Revolve(const Shape& shape, const std::vector<Station>& profile, bool smooth) {
  // Works stretch by stretch along the profile and side by side around the axis, with one quad for
  // each pair. A normal is found in the plane of the profile first and then swung round by the
  // same `place` as the points.
  const int sides = shape.Count("sides", 12, 1);
  const float arc = glm::radians(shape.Source.Number("arc", 360));
  const bool about_y = shape.Source.Text("axis", "z") == "y";
  const bool faceted = shape.Source.Flag("faceted");
  const bool closed = profile.front().Point() == profile.back().Point();
  // `share` runs from 0 to 1 over the arc, whose middle lies at +y for the z axis and at +z for
  // the y axis. An arc of 180 thus runs from -x to +x.
  const auto place = [&](vec2 point, float share) {
    const float angle = (share - 0.5f) * arc;
    const vec2 round = vec2(std::sin(angle), std::cos(angle)) * point.x;
    return about_y ? vec3(round.x, point.y, round.y) : vec3(round, point.y);
  };

  std::vector<vec2> outline;
  outline.reserve(profile.size());
  for (const Station& station : profile) outline.push_back(station.Point());
  // An open profile is closed along the axis so that its direction can be measured. The two points
  // go at the end, so that outline[i] still matches profile[i] in the loops below.
  if (!closed) outline.insert(outline.end(), {{0, outline.back().y}, {0, outline.front().y}});
  // Turning a step clockwise points out of an anticlockwise outline. For 1,0 to 1,2 the step (0,2)
  // gives the normal (1,0), away from the axis, and the profile listed in reverse gives the same.
  // `inside` flips it, for surfaces seen from within.
  const float outward = TurnOf(outline) * (shape.Source.Flag("inside") ? -1.0f : 1.0f);

  std::vector<vec2> normals;
  std::vector<float> run{0};
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const vec2 step = outline[i] - outline[i - 1];
    // Such a step has no direction and could not be normalised.
    if (step == vec2(0)) shape.Source.Fail("a profile repeats a point");
    normals.push_back(glm::normalize(vec2(step.y, -step.x)) * outward);
    run.push_back(run.back() + glm::length(step));
  }

  for (std::size_t i = 0; i < normals.size(); ++i) {
    const Paint& paint = *profile[i + 1].Coat;
    const float widest = std::max(outline[i].x, outline[i + 1].x);
    // Radii 1 and 0.5 make a cone; 1 and 0.9 do not. A stretch whose radii are both 0 is no cone
    // either, which keeps the division by `widest` below from dividing by 0. For the repeats,
    // radius 1, a full turn and Tile 2 give 6.28 / 2, rounded to 3.
    const bool is_cone = paint.Tile > 0 && std::min(outline[i].x, outline[i + 1].x) < 0.8f * widest;
    // A whole number of repeats around the axis leaves no seam.
    const float repeats = paint.Tile > 0 ? std::max(1.0f, std::round(widest * arc / paint.Tile)) : 1;
    for (int side = 0; side < sides; ++side) {
      const auto corner = [&](std::size_t end, int edge) {
        vec2 normal = normals[i];
        // Inner stations take the sum of both neighbours' normals, and AddPolygon brings it to
        // length 1. The first and last keep their own, so a closed profile shows an edge where it
        // meets itself.
        if (smooth && end > 0 && end < normals.size()) normal = normals[end - 1] + normals[end];
        const float share = static_cast<float>(side + edge) / static_cast<float>(sides);
        // The middle of this side. Faceted shapes take their normal there, so that both edges of a
        // side are lit alike.
        const float middle = (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        // With a tile size the pattern starts anew at each stretch; without one it spreads once
        // over the whole length of the profile.
        const float v = paint.Tile > 0 ? (run[end] - run[i]) / paint.Tile : run[end] / run.back();
        // On a cone the pattern is cut to each facet instead of being squeezed, which would kink it.
        const float u = is_cone ? glm::mix(middle, share, outline[end].x / widest) : share;
        return Corner{place(outline[end], share), place(normal, faceted ? middle : share), {u * repeats, v}};
      };
      // Where the profile touches the axis two of these corners coincide, and AddPolygon drops the
      // empty triangle.
      shape.Mesh.AddPolygon(paint, {corner(i, 0), corner(i, 1), corner(i + 1, 1), corner(i + 1, 0)});
    }
  }

  // Closes the two cut faces that an arc of less than a full turn leaves open. AddFace takes
  // convex outlines, so the profile, closed along the axis, has to be convex here.
  if (!shape.Source.Has("ends")) return;
  for (const float share : {0.0f, 1.0f}) {
    std::vector<vec3> cap;
    cap.reserve(outline.size());
    for (const vec2 point : outline) cap.push_back(place(point, share));
    // The outward side is found by stepping back from a point 1 percent nearer the middle of the
    // arc: for share 0 that is 0.005, for share 1 it is 0.995.
    shape.Mesh.AddFace(shape.PaintOption("ends"), cap,
                       place({1, 0}, share) - place({1, 0}, glm::mix(share, 0.5f, 0.01f)));
  }
}

void AddLathe(const Shape& shape) { Revolve(shape, ReadStations(shape, 2, 2), shape.Source.Flag("smooth")); }

void AddSphere(const Shape& shape) {
  const float radius = shape.Source.Number("radius", 1);
  const int bands = shape.Count("bands", 6, 2);
  std::vector<Station> profile;
  // Runs up a half circle from the lower pole to the upper one, the direction that Revolve takes
  // as anticlockwise. Two bands with radius 1 give (0,-1), (1,0) and (0,1).
  for (int band = 0; band <= bands; ++band) {
    const float angle = glm::pi<float>() * static_cast<float>(band) / static_cast<float>(bands);
    profile.push_back({{radius * std::sin(angle), -radius * std::cos(angle)}, &shape.MainPaint()});
  }
  // `faceted` acts twice: here it keeps the bands from blending, and in Revolve it flattens the
  // sides around the axis.
  Revolve(shape, profile, !shape.Source.Flag("faceted"));
}

// Joins two outlines of equally many points with flat faces that look away from their middle.
void Skin(const Shape& shape, const Paint& paint, const std::vector<vec3>& from,
          const std::vector<vec3>& to) {
  // The mean of all points. Each face looks from here towards its own centre, which suits convex
  // outlines.
  vec3 middle(0);
  for (std::size_t i = 0; i < from.size(); ++i)
    middle += (from[i] + to[i]) / (2.0f * static_cast<float>(from.size()));
  for (std::size_t i = 0; i < from.size(); ++i) {
    const std::size_t next = (i + 1) % from.size();
    // The first edge goes from one outline to the other, so AddFace lays the pattern along the
    // length of the shape.
    shape.Mesh.AddFace(paint, {from[i], to[i], to[next], from[next]},
                       (from[i] + to[i] + to[next] + from[next]) / 4.0f - middle);
  }
}

// The rectangle of a hull at `z`, its corners cut by `chamfer` of the shorter half-side.
std::vector<vec3> Section(vec2 size, float lift, float z, float chamfer) {
  const vec2 half = size / 2.0f;
  // A size of 4 by 2 with chamfer 0.5 cuts 0.5, which gives the points (2, 0.5) and (1.5, 1) at
  // the first corner.
  const float cut = std::min(half.x, half.y) * chamfer;
  std::vector<vec3> points;
  for (const vec2 sign : {vec2(1, 1), vec2(-1, 1), vec2(-1, -1), vec2(1, -1)}) {
    vec2 first(half.x, half.y - cut), second(half.x - cut, half.y);
    // Reflecting a corner in one axis reverses the order of its two points. The swap restores it,
    // so that the outline runs anticlockwise all the way.
    if (sign.x != sign.y) std::swap(first, second);
    points.emplace_back(first * sign + vec2(0, lift), z);
    // Without a chamfer both points are the same, so one is enough. All sections of a hull share
    // one chamfer and so have equally many points, as Skin needs.
    if (chamfer > 0) points.emplace_back(second * sign + vec2(0, lift), z);
  }
  return points;
}

void AddHull(const Shape& shape) {
  const float chamfer = shape.Source.Number("chamfer", 0);
  const auto stations = ReadStations(shape, 3, 4);
  std::vector<std::vector<vec3>> sections;
  for (const auto& [numbers, paint] : stations) {
    sections.push_back(
        Section({numbers[1], numbers[2]}, numbers.size() > 3 ? numbers[3] : 0, numbers[0], chamfer));
    // A stretch takes the paint of the station at its far end, so the paint of the first station
    // is not used here.
    if (sections.size() > 1) Skin(shape, *paint, sections[sections.size() - 2], sections.back());
  }
  // The sign follows the order of the stations, so a hull may run either way along z. `back` is
  // the cap at the first station and `front` the one at the last.
  const vec3 ahead(0, 0, stations.back().Numbers[0] - stations.front().Numbers[0]);
  shape.Mesh.AddFace(shape.PaintOption("back"), sections.front(), -ahead);
  shape.Mesh.AddFace(shape.PaintOption("front"), sections.back(), ahead);
}

// Raises a convex outline of (x, z) points along y.
void Raise(const Shape& shape, const std::vector<vec2>& outline, float height) {
  const float taper = shape.Source.Number("taper", 1);
  vec2 middle(0);
  for (const vec2 point : outline) middle += point / static_cast<float>(outline.size());
  std::vector<vec3> floor, roof;
  for (const vec2 point : outline) {
    // Taper 1 gives upright walls, 0.5 a roof half as wide, and 0 a point, where AddFace drops the
    // empty roof and the walls become triangles.
    const vec2 top = glm::mix(middle, point, taper);
    floor.emplace_back(point.x, -height / 2, point.y);
    roof.emplace_back(top.x, height / 2, top.y);
  }
  // Each wall starts with its level edge, so rows of windows lie level.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t next = (i + 1) % outline.size();
    // Twice the way from the middle to the centre of the edge; AddFace needs only its side, not
    // its length.
    const vec2 out = outline[i] + outline[next] - 2.0f * middle;
    shape.Mesh.AddFace(shape.MainPaint(), {floor[i], floor[next], roof[next], roof[i]}, {out.x, 0, out.y});
  }
  const Paint& top = shape.PaintOption("top");
  shape.Mesh.AddFace(top, roof, {0, 1, 0});
  // `none` is taken as a word and not as a paint, and leaves the floor out. Without the option the
  // floor gets the paint of the top, which may differ from that of the walls.
  if (shape.Source.Text("bottom", "") == "none") return;
  shape.Mesh.AddFace(shape.Source.Has("bottom") ? shape.PaintOption("bottom") : top, floor, {0, -1, 0});
}

void AddExtrusion(const Shape& shape) {
  std::vector<vec2> outline;
  // Only the points are kept, so a change of paint between them has no effect; the walls take the
  // main paint.
  for (const Station& station : ReadStations(shape, 2, 2)) outline.push_back(station.Point());
  Raise(shape, outline, shape.Source.Number("height", 0.1f));
}

void AddBox(const Shape& shape) {
  const vec3 half = shape.Source.Vector("size", vec3(1)) / 2.0f;
  Raise(shape, {{-half.x, -half.z}, {-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}}, half.y * 2);
}

void AddPlate(const Shape& shape) {
  const auto size = shape.Source.Numbers(shape.Source.Text("size", "1,1"), 2, 2);
  const float x = size[0] / 2, z = size[1] / 2;
  const std::vector<vec3> points{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
  const Paint& paint = shape.MainPaint();
  // Both sides list the same corners in the same order, as AddPolygon winds them to the normal.
  // Without `bottom` the plate has no triangles that face down.
  const auto add_side = [&](const Paint& coat, float up) {
    std::vector<Corner> corners;
    for (const vec3 point : points) {
      const vec2 span = coat.Tile > 0 ? vec2(coat.Tile) : vec2(size[0], size[1]);
      corners.push_back({point, {0, up, 0}, vec2(point.x + x, point.z + z) / span});
    }
    shape.Mesh.AddPolygon(coat, corners);
  };
  add_side(paint, 1);
  if (shape.Source.Has("bottom")) add_side(shape.PaintOption("bottom"), -1);
}

void AddStrut(const Shape& shape) {
  const auto stations = ReadStations(shape, 3, 3);
  // The distance of the corners from the centre line: the default width of 0.05 gives 0.03.
  const float radius = shape.Source.Number("width", 0.05f) * 0.6f;
  const int sides = shape.Count("sides", 3, 3);
  for (std::size_t i = 1; i < stations.size(); ++i) {
    const auto point = [&](std::size_t k) { return vec3(stations[k].Point(), stations[k].Numbers[2]); };
    if (point(i) == point(i - 1)) shape.Source.Fail("a strut repeats a point");
    const vec3 along = glm::normalize(point(i) - point(i - 1));
    // Any direction square to the strut will do, but the cross product with y shrinks to nothing
    // as the strut nears the vertical, so z takes over there.
    const vec3 right =
        glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? vec3(0, 1, 0) : vec3(0, 0, 1)));
    std::vector<vec3> from, to;
    for (int side = 0; side < sides; ++side) {
      // The half step turns flat sides, not corners, to the main directions: four sides have their
      // corners at 45, 135, 225 and 315 degrees.
      const float angle =
          glm::two_pi<float>() * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
      const vec3 offset = (right * std::sin(angle) + glm::cross(along, right) * std::cos(angle)) * radius;
      from.push_back(point(i - 1) + offset);
      to.push_back(point(i) + offset);
    }
    // Each stretch is a tube of its own with open ends.
    Skin(shape, *stations[i].Coat, from, to);
  }
}

void AddLamp(const Shape& shape) {
  // A lamp takes only the glow, the slot and the powered flag from its paint.
  shape.Mesh.AddLamp(shape.MainPaint(), shape.Source.Number("size", 0.2f), shape.Source.Number("blink", 0));
}

}  // namespace

// False means only that the verb is no shape, and Build then tries it as an arrangement. Mistakes
// within a shape are reported through Fail.
bool AddShape(const Statement& statement, const Palette& palette, MeshBuilder& mesh) {
  static const std::map<std::string, void (*)(const Shape&)> kShapes{
      {"box", AddBox},     {"extrude", AddExtrusion}, {"hull", AddHull},     {"lamp", AddLamp},
      {"lathe", AddLathe}, {"plate", AddPlate},       {"sphere", AddSphere}, {"strut", AddStrut}};
  const auto shape = kShapes.find(statement.Verb);
  if (shape == kShapes.end()) return false;
  shape->second({statement, palette, mesh});
  return true;
}

}  // namespace art
