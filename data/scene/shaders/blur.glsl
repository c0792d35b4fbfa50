#include "screen.glsl"
// A nine-texel bell curve along u_step, in five filtered samples.
uniform vec2 u_step;

#ifndef VERTEX
vec4 Pair(float reach) { return texture(u_picture, v_uv + u_step * reach) + texture(u_picture, v_uv - u_step * reach); }

void main() { o_color = 0.2 * texture(u_picture, v_uv) + 0.29 * Pair(1.42) + 0.11 * Pair(3.32); }
#endif
