#include "globe.glsl"
uniform vec3 _Color, _Limb;
uniform float _Churn;

#ifndef VERTEX
void main() {
  float radius = length(v_disc);
  vec3 normal = Normal(radius);
  vec2 place = MapPlace(normal);
  // The picture's alpha slides over its colour, which makes the face boil.
  float boil = Map(place + vec2(fract(u_time * _Churn), 0.0)).a;
  vec3 face = Map(place).rgb * (0.65 + 0.7 * boil);
  float edge = 1.0 + normal.z;
  o_color = vec4(Burn(face * mix(_Color, _Limb, edge * (2.0 - edge))), 1.0) * Coverage(radius);
}
#endif
