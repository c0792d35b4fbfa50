#include "screen.glsl"
// Shrinks a picture to a quarter and keeps what is bright.
uniform vec2 u_step;
uniform float u_threshold;

#ifndef VERTEX
vec3 Bright(float x, float y) {
  vec3 color = texture(u_picture, v_uv + u_step * vec2(x, y)).rgb;
  float peak = max(color.r, max(color.g, color.b));
  return color * Saturate((peak - u_threshold) / (peak * (1.0 - u_threshold) + 0.0001));
}

void main() {
  o_color = vec4(0.25 * (Bright(-1.0, -1.0) + Bright(1.0, -1.0) + Bright(-1.0, 1.0) + Bright(1.0, 1.0)), 1.0);
}
#endif
