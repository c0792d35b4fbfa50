#include "common.glsl"
// Sparks, lamps, lines and trails, already placed in the world.
VARYING vec2 v_uv;
VARYING vec3 v_light;
uniform sampler2D u_picture;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec3 a_light;

void main() {
  v_uv = a_uv;
  v_light = a_light;
  gl_Position = u_to_clip * vec4(a_position, 1.0);
}
#else
void main() { o_color = vec4(Burn(texture(u_picture, v_uv).rgb * v_light), 0.0); }
#endif
