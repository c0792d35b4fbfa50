#include "common.glsl"
// The start of the shaders that cover the whole target.
VARYING vec2 v_uv;
uniform sampler2D u_picture;

#ifdef VERTEX
void main() {
  v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
