#include "globe.glsl"
uniform vec4 _Color;
uniform vec3 _Air;
uniform float _Drift;

#ifndef VERTEX
void main() {
  float radius = length(v_disc);
  vec3 normal = Normal(radius);
  float sun = dot(normal, u_sun);

  vec4 cloud = Map(MapPlace(normal) + vec2(fract(u_time * _Drift), 0.0));
  float cover = cloud.a * _Color.a * Saturate(-normal.z * 5.0);
  vec3 color = cloud.rgb * _Color.rgb * (Daylight(sun) + u_ambient * 0.75) * cover;

  // The air is thickest along the limb, and thins fast above it.
  float edge = 1.0 + normal.z;
  float above = Saturate((u_reach - radius) / (u_reach - 1.0));
  float above_squared = above * above;
  float depth = (0.05 + 0.95 * edge * edge) * above_squared * (0.35 + 0.65 * above_squared * above_squared * above_squared);
  float lit = Saturate(sun * 0.9 + 0.42);
  o_color = vec4(color + Burn(_Air * depth * (0.1 + 1.25 * lit)), cover + (1.0 - cover) * depth * lit * 0.45);
}
#endif
