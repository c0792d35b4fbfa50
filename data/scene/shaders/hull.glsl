#include "mesh.glsl"
// Metal. All the lighting is done at the vertices; a pixel only applies the pattern.
VARYING vec4 v_lit;   // And the pattern's u.
VARYING vec4 v_glow;  // And its v.
flat VARYING float v_pattern;
uniform vec3 _Color, _EdgeColor, u_power;
uniform float _intensity, _Girth, _Gather;
uniform mediump sampler2DArray u_patterns;
#ifdef DISSOLVING
VARYING float v_outward;  // From the middle of the mesh, in _Gather.
#endif

#ifdef VERTEX
void main() {
  vec4 place = u_to_world * vec4(a_position, 1.0);
  vec3 normal = u_turn * a_normal.xyz;
  vec3 to_eye = normalize(u_eye - place.xyz);

  float sun = dot(normal, u_light_from);
  float edge = 1.0 - Saturate(dot(normal, to_eye));
  float glint = Saturate(dot(normal, normalize(u_light_from + to_eye)));
  glint *= glint;
  glint *= glint;
  glint *= glint;
  float nearness = inversesqrt(dot(place.xyz, place.xyz) + 1.0);
  float shine = Saturate(0.25 - 0.75 * dot(normal, place.xyz) * nearness) * min(1.0, 30.0 * nearness * nearness);

  float day = Saturate(sun * 0.92 + 0.08);
  float open = 1.0;
  if (_Girth > 0.0) {
    // The bulk about the z axis shades what is deep in it, what faces it and what lies behind it.
    vec3 outward = u_turn * vec3(a_position.xy / _Girth, 0.0);
    float depth = Saturate(2.0 - length(outward));
    open = 1.0 - depth * (1.0 - Saturate(0.58 + 0.25 * length(outward) + 0.5 * dot(outward, normal)));
    day *= 1.0 - 0.75 * depth * Saturate(-1.5 * dot(outward, u_light_from));
  }
  vec3 light = u_light * day * (1.5 - 0.55 * day) + u_ambient * (1.5 + 0.6 * normal.y) + u_shine * shine;
  vec3 mirrored = u_light * glint * glint * 0.7 + u_rim * edge * edge * Saturate(0.7 - sun) * 1.6;
  vec3 heat = vec3(0.16, 0.05, 0.015) * max(_intensity - 3.0, 0.0);
  v_lit = vec4(a_color.rgb * _Color * light * open + mirrored * open * (0.15 + a_color.a) * 0.8 + heat, a_uv.x);
  v_glow = vec4(Burn(a_glow.rgb * mix(vec3(1.0), u_power, a_glow.a) * _intensity / 3.0), a_uv.y);
  v_pattern = a_normal.w * 127.0;
#ifdef DISSOLVING
  v_outward = _Gather > 0.0 ? length(a_position) / _Gather : 0.0;
#endif
  gl_Position = u_to_clip * place;
}
#else
void main() {
  vec3 pattern = texture(u_patterns, vec3(v_lit.w, v_glow.w, v_pattern)).rgb;
  vec3 color = v_lit.rgb * pattern.r + v_glow.rgb * pattern.g;
#ifdef DISSOLVING
  // Gathering, it grows out from its middle behind a front that the pattern frays.
  float order = _Gather > 0.0 ? mix(pattern.b, v_outward, 0.8) : pattern.b;
  float lead = u_presence * 1.25 - order;
  if (lead < 0.0) discard;
  color = mix(_EdgeColor, color, Saturate(lead * 4.0));
#endif
  o_color = vec4(color, 1.0);
}
#endif
