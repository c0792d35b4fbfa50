// Draws one stage's frames over whatever is in the bound framebuffer. It keeps a copy of that stage's atlas,
// so each stage needs a renderer of its own. Needs the context for all of its life.
#pragma once

#include "engine/ui/draw_list.h"
#include "platform/desktop/gl/scene_gl.h"

namespace platform {

class UiRenderer {
 public:
  UiRenderer();

  void Draw(const engine::ui::DrawList& list, bool with_veil = true);

 private:
  void CopyAtlas(engine::ui::Atlas& atlas);

  SceneShader textured_, plain_;
  VertexArrayName layout_;
  BufferName vertices_, indices_;
  TextureName atlas_;
  int atlas_side_ = 0;
};

}  // namespace platform
