#include "globe.glsl"
uniform vec3 _Color, _EmissionColor;
uniform float _DayGlow, _Gloss, _Sheen, _Pulse;

#ifndef VERTEX
// A stroke, a drag and a rest.
float Beat(float phase) { return 0.25 + smoothstep(0.0, 0.12, phase) * (1.0 - smoothstep(0.15, 0.7, phase)); }

void main() {
  float radius = length(v_disc);
  vec3 normal = Normal(radius);
  vec4 ground = Map(MapPlace(normal));
  float sun = dot(normal, u_sun);

  float dullness = 1.0 - dot(normal, normalize(u_sun - vec3(0.0, 0.0, 1.0)));
  float glint = (_Sheen + _Gloss * Saturate((ground.b - ground.r) * 5.0)) / (1.0 + dullness * (30.0 + 500.0 * dullness));
  float edge = 1.0 + normal.z;
  float lights = ground.a * mix(1.0, _DayGlow, Saturate(sun * 3.0 + 0.4));
  if (_Pulse > 0.0) lights *= Beat(fract(u_time / _Pulse));

  vec3 color = ground.rgb * _Color * (Daylight(sun) + u_ambient * 0.75) + u_light * glint;
  color += u_rim * (edge * edge * edge * edge * 0.4) + Burn(_EmissionColor * lights);
  o_color = vec4(color, 1.0) * Coverage(radius);
}
#endif
