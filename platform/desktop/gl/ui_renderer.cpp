/*
 * Draws an interface's batches in list order with one of two programs, textured or plain, both
 * built from the same source. Each Draw first brings the atlas texture up to date, then replaces
 * the vertex and index buffers, and only then sets the uniforms, since one of them is the atlas's
 * side.
 */
#include "platform/desktop/gl/ui_renderer.h"

#include <cstddef>
#include <span>

#include "engine/ui/atlas.h"

namespace platform {
namespace {

using engine::ui::Vertex;

// Kept here rather than among the assets: the interface must be able to draw whatever else is damaged.
constexpr const char* kShader = R"(
precision highp float;
#ifdef VERTEX
uniform vec2 Screen;
uniform float AtlasSide;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
out vec2 uv;
out vec4 ink;
void main() {
  gl_Position = vec4((position / Screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
  uv = texel / AtlasSide;
  ink = tint;
}
#else
uniform sampler2D Atlas;
in vec2 uv;
in vec4 ink;
out vec4 colour;
void main() {
#ifdef TEXTURED
  colour = texture(Atlas, uv) * ink;
#else
  colour = ink;
#endif
}
#endif
)";

template <class T>
void Upload(GLenum target, const std::vector<T>& items) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

UiRenderer::UiRenderer()
    : textured_("interface", std::string("#define TEXTURED\n") + kShader), plain_("interface", kShader) {
  // The index buffer must be bound while this vertex array is, or the array would not remember it.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  SetVertexField(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
  SetVertexField(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Texel));
  SetVertexField(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
  glBindVertexArray(0);

  glBindTexture(GL_TEXTURE_2D, atlas_);
  // GL's default filter for shrinking expects mipmaps. The atlas has none, and without this the
  // texture would count as incomplete.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void UiRenderer::CopyAtlas(engine::ui::Atlas& atlas) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  const engine::ui::Rect changes = atlas.TakeChanges();
  const int side = atlas.Side();
  // A texture's storage cannot grow in place, so a new side means a new image with all the pixels.
  // The side starts at 0, which makes the first copy a whole one.
  if (side != atlas_side_) {
    atlas_side_ = side;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.Pixels().data());
  } else if (!changes.IsEmpty()) {
    const glm::ivec2 corner = changes.Min, size = changes.Size();
    // Rows in memory are a whole atlas wide, though the changed part is narrower. With a side of
    // 1024, a corner at (10, 2) starts at byte (2 * 1024 + 10) * 4 = 8232.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, side);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &atlas.Pixels()[(static_cast<std::size_t>(corner.y) * side + corner.x) * 4]);
    // This setting belongs to the context, and left as it was it would skew later uploads of other
    // textures.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
}

void UiRenderer::Draw(const engine::ui::DrawList& list, bool with_veil) {
  if (list.Batches.empty()) return;
  CopyAtlas(*list.Texture);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Upload(GL_ARRAY_BUFFER, list.Vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices);
  // Uniforms belong to a program, so each of the two needs its own copy.
  for (const SceneShader* shader : {&textured_, &plain_}) {
    shader->Use();
    shader->Set("Screen", list.Size);
    shader->Set("AtlasSide", static_cast<float>(atlas_side_));
  }

  const glm::ivec2 screen = list.Size;
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours must come already multiplied by their alpha: half-clear white is 0.5 in all four
  // channels.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  // Without the veil the first batch is skipped, whatever it holds. The list is not empty here, so
  // there is one to skip.
  for (const engine::ui::Batch& batch : std::span(list.Batches).subspan(with_veil ? 0 : 1)) {
    (batch.Textured ? textured_ : plain_).Use();
    const glm::ivec2 low = batch.Clip.Min, high = batch.Clip.Max;
    // GL counts rows from the bottom, the interface from the top. On a screen 720 high, a clip
    // from 100 to 300 starts at 420 and is 200 high.
    glScissor(low.x, screen.y - high.y, high.x - low.x, high.y - low.y);
    glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace platform
