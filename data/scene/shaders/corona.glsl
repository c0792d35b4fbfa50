#include "globe.glsl"
uniform vec3 _Color, _Inner;
uniform float _Rays;

#ifndef VERTEX
void main() {
  float radius = length(v_disc);
  float height = Saturate((radius - 1.0) / (u_reach - 1.0));
  float angle = atan(v_disc.y, v_disc.x) / (2.0 * kPi);
  float rays = textureLod(u_picture, vec2(angle + u_time * 0.002, height * 0.22 - u_time * 0.012), 0.0).r *
               textureLod(u_picture, vec2(angle - u_time * 0.003, height * 0.3 - u_time * 0.019), 0.0).g;

  float left = (1.0 - height) * (1.0 - height);
  float over_face = Saturate((radius - 0.8) * 5.0);
  over_face *= over_face * over_face;
  vec3 light = _Color * left / (1.0 + 5.0 * height) * mix(1.0, rays * 4.0, _Rays * Saturate(0.35 + height * 5.0));
  light += _Inner * left / (1.0 + 45.0 * max(radius - 1.0, 0.0));
  o_color = vec4(Burn(light * over_face * over_face), 0.0);
}
#endif
