#include "common.glsl"
// Writes depth and nothing else.
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
void main() { gl_Position = u_to_clip * vec4(a_position, 1.0); }
#else
void main() { o_color = vec4(0.0); }
#endif
