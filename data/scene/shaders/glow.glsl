#include "mesh.glsl"
// A mesh of pure light, seen from both sides.
VARYING vec4 v_light;  // And how squarely it faces the eye.
VARYING vec2 v_uv;
uniform vec4 _Color, _MainTex_Place;
uniform vec2 _Scroll;
uniform float _Edge;
uniform sampler2D u_picture;

#ifdef VERTEX
void main() {
  vec4 place = u_to_world * vec4(a_position, 1.0);
  float facing = dot(u_turn * a_normal.xyz, normalize(u_eye - place.xyz));
  v_light = vec4(a_color.rgb * _Color.rgb * _Color.a * u_presence, facing);
  v_uv = a_uv * _MainTex_Place.xy + _MainTex_Place.zw + fract(_Scroll * u_time);
  gl_Position = u_to_clip * place;
}
#else
void main() {
  float favoured = _Edge > 0.0 ? 1.0 - abs(v_light.w) : v_light.w;
  float strength = mix(1.0, favoured * favoured, abs(_Edge));
  o_color = vec4(Burn(texture(u_picture, v_uv).rgb * v_light.rgb * strength), 0.0);
}
#endif
