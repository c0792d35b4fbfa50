#include "common.glsl"
// The bright stars. Each one's place, size and colour follow from its number.
VARYING vec3 v_light;
uniform float u_pixels_per_radian;

#ifdef VERTEX
void main() {
  uvec4 bits = uint(gl_VertexID + 1) * uvec4(0x9e3779b1u, 0x85ebca6bu, 0xc2b2ae35u, 0x27d4eb2fu);
  bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
  vec4 dice = vec4((bits ^ (bits >> 13)) & 0xffffu) / 65535.0;

  float height = dice.x * 2.0 - 1.0, angle = dice.y * 2.0 * kPi;
  vec3 ray = vec3(sqrt(1.0 - height * height) * vec2(cos(angle), sin(angle)), height);
  gl_Position = u_to_clip * vec4(ray, 0.0);
  gl_Position.z = 0.0;

  float rank = dice.z * dice.z * dice.z * dice.z;
  float twinkle = 0.88 + 0.12 * sin(u_time * (0.7 + 2.0 * dice.w) + angle * 40.0);
  gl_PointSize = (4.0 + 7.0 * rank) * max(1.0, sqrt(u_pixels_per_radian / 830.0));
  v_light = mix(vec3(0.62, 0.76, 1.0), vec3(1.0, 0.82, 0.62), dice.w * dice.w) * (0.5 + 0.9 * rank) * twinkle;
}
#else
void main() {
  vec2 outward = gl_PointCoord * 2.0 - 1.0;
  float spread = dot(outward, outward);
  o_color = vec4(v_light * max(1.0 - spread, 0.0) / (1.0 + spread * (6.0 + 40.0 * spread)), 0.0);
}
#endif
