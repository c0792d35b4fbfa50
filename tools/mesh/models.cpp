/*
 * Reads a mesh source statement by statement and builds each model as soon as it is met. Paints
 * and parts stay in the Library for later statements, so a name must be defined before its use.
 * Build walks a block, hands shapes to AddShape, and calls itself for used parts and for
 * arrangements, passing placement down through the builder's Transform.
 */
#include "tools/mesh/models.h"

#include <glm/gtc/matrix_transform.hpp>

#include "tools/mesh/shapes.h"

namespace art {
namespace {

// Indices have 16 bits and wrap beyond that, but the vertex count itself does not, so a test after
// the build still catches an oversized mesh.
constexpr std::size_t kMostVertices = 65535;
constexpr glm::mat4 kIdentity{1};

glm::vec3 AxisNamed(const Statement& statement, const std::string& name) {
  if (name != "x" && name != "y" && name != "z") statement.Fail("`" + name + "` is not an axis");
  return {name == "x", name == "y", name == "z"};
}

// A point is scaled first, then turned about z, x and y, and moved last. With scale 2, turn 0,90,0
// and at 5,0,0 the point (1,0,0) goes to (2,0,0), (0,0,-2) and then (5,0,-2).
glm::mat4 PlacementOf(const Statement& statement) {
  const glm::vec3 turn = glm::radians(statement.Vector("turn", glm::vec3(0)));
  glm::mat4 placement = glm::translate(kIdentity, statement.Vector("at", glm::vec3(0)));
  placement = glm::rotate(placement, turn.y, {0, 1, 0});
  placement = glm::rotate(placement, turn.x, {1, 0, 0});
  placement = glm::rotate(placement, turn.z, {0, 0, 1});
  return glm::scale(placement, statement.Vector("scale", glm::vec3(1)));
}

// One transform for each time that an arrangement repeats its block.
std::vector<glm::mat4> CopiesOf(const Statement& statement) {
  if (statement.Verb == "group") return {kIdentity};
  if (statement.Verb == "mirror") {
    // The original and its reflection: axis x gives the scale (-1,1,1).
    return {kIdentity, glm::scale(kIdentity, 1.0f - 2.0f * AxisNamed(statement, statement.Word(0)))};
  }
  if (statement.Verb != "row" && statement.Verb != "around")
    statement.Fail("`" + statement.Verb + "` means nothing here");

  const float count = statement.Numbers(statement.Word(0), 1, 1)[0];
  std::vector<glm::mat4> copies;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    const auto place = static_cast<float>(i);
    if (statement.Verb == "row") {
      copies.push_back(glm::translate(kIdentity, statement.Vector("step", {0, 0, 1}) * place));
    } else {
      // Without `arc`, 4 copies stand at 0, 90, 180 and 270 degrees. With it they are centred on
      // 0, each in the middle of its share: arc 90 and 3 copies give -30, 0 and 30.
      const float step = statement.Number("arc", 360) / count;
      const float angle = step * (statement.Has("arc") ? place - (count - 1) / 2 : place);
      copies.push_back(
          glm::rotate(kIdentity, glm::radians(angle), AxisNamed(statement, statement.Text("axis", "z"))));
    }
  }
  return copies;
}

// Parts are kept as statements, not as meshes, and are built afresh at each use. A paint that is
// redefined therefore colours later uses of older parts.
class Library {
 public:
  std::vector<engine::MeshData> Meshes;

  void Read(const Statement& statement) {
    const std::string& name = statement.Word(0);
    if (statement.Verb == "paint") {
      palette_[name] = ReadPaint(statement);
    } else if (statement.Verb == "part" || statement.Verb == "model") {
      if (parts_.contains(name)) statement.Fail("`" + name + "` stands twice");
      // A part is built too, so that its mistakes are reported even when nothing uses it.
      MeshBuilder mesh;
      Build(statement.Block, mesh);
      if (mesh.VertexCount() > kMostVertices) statement.Fail("`" + name + "` has too many vertices");
      if (statement.Verb == "model") Meshes.push_back(mesh.Finish(name));
      // Stored only after the build, so a part cannot use itself and the recursion in Build must
      // end. Models are stored as well, so a later block can use one as a part.
      parts_[name] = statement.Block;
    } else {
      statement.Fail("expected `paint`, `part` or `model`");
    }
    // Comes last, since the options are read by the code above.
    statement.CheckOptionsWereRead();
  }

 private:
  static Paint ReadPaint(const Statement& statement) {
    Paint paint;
    paint.Color = statement.Vector("color", paint.Color);
    paint.Glow = statement.Vector("glow", paint.Glow);
    paint.Pattern = statement.Text("pattern", paint.Pattern);
    paint.Tile = statement.Number("tile", paint.Tile);
    paint.Gloss = statement.Number("gloss", paint.Gloss);
    paint.Powered = statement.Flag("powered");
    // Clamped and then cut to a whole number: 9 gives slot 7 and 2.7 gives slot 2.
    paint.Slot = static_cast<std::size_t>(glm::clamp(statement.Number("slot", 0), 0.0f, 7.0f));
    return paint;
  }

  void Build(const std::vector<Statement>& block, MeshBuilder& mesh) const {
    const glm::mat4 outer = mesh.Transform;
    for (const Statement& statement : block) {
      // Starts from `outer` each time, so neighbours do not add up their placements. A nested
      // Build leaves Transform changed, and this line is also what repairs it for the next
      // statement.
      const glm::mat4 placed = mesh.Transform = outer * PlacementOf(statement);
      if (statement.Verb == "use") {
        if (!parts_.contains(statement.Word(0)))
          statement.Fail("there is no part `" + statement.Word(0) + "`");
        Build(parts_.at(statement.Word(0)), mesh);
      } else if (!AddShape(statement, palette_, mesh)) {
        for (const glm::mat4& copy : CopiesOf(statement)) {
          // The copy applies inside the statement's own placement, so a row with step 0,0,1 and
          // scale 2 sets its copies 2 apart.
          mesh.Transform = placed * copy;
          Build(statement.Block, mesh);
        }
      }
      statement.CheckOptionsWereRead();
    }
  }

  Palette palette_;
  std::map<std::string, std::vector<Statement>> parts_;
};

}  // namespace

std::vector<engine::MeshData> BuildModels(std::istream& source) {
  Library library;
  for (const Statement& statement : ParseStatements(source)) library.Read(statement);
  return std::move(library.Meshes);
}

}  // namespace art
