#include "globe.glsl"
uniform vec3 _Color, _Bright, _AuraSourcePosition;
uniform float _MaskDistance, _Margin;

#ifndef VERTEX
void main() {
  float radius = length(v_disc);
  vec3 normal = Normal(radius);
  vec4 cracks = Map(MapPlace(normal));
  vec3 place = u_center + u_facing * normal * u_radius;

  // How far the ragged front has passed this place, in margins.
  float passed = (_MaskDistance - distance(place, _AuraSourcePosition)) / _Margin + 1.0 + (cracks.g - 0.5) * 0.8;
  float burnt = Saturate(passed * 2.5);
  float front = 1.0 / (1.0 + passed * passed * 90.0);
  vec3 light = _Color * burnt * (0.12 + cracks.r) + _Bright * front * Saturate(passed * 3.0 + 1.0);
  o_color = vec4(Burn(light), burnt * 0.6) * Coverage(radius);
}
#endif
