#include "globe.glsl"
uniform vec3 _Color, _Bright, _Rim;
uniform vec4 _Cover;
uniform float _Speed, _Husk, _Onset, u_age;

#ifndef VERTEX
void main() {
  float radius = length(v_disc);
  vec3 normal = Normal(radius);
  vec4 network = Map(MapPlace(normal));
  float wave = abs(fract(network.g * 3.0 - u_time * _Speed) * 2.0 - 1.0);
  wave *= wave * wave;
  float life = 0.08 + 0.92 * Saturate((u_radius - _Husk) * 2.0);

  float spread = Saturate(u_age / _Onset);
  float coverage = Coverage(radius) * Saturate((spread * 0.9 + 0.1 - network.g) * 8.0);
  float cover = _Cover.a * network.b * coverage * life;
  vec3 color = _Cover.rgb * (Daylight(dot(normal, u_sun)) + u_ambient) * cover;
  vec3 light = mix(_Color, _Bright, wave) * network.r * coverage * Saturate(0.2 - normal.z * 3.0);

  float edge = 1.0 + normal.z;
  float above = Saturate((u_reach - radius) / (u_reach - 1.0));
  light += _Rim * spread * edge * edge * above * above * above;
  o_color = vec4(color + Burn(light * life), cover);
}
#endif
