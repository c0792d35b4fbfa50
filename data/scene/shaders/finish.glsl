#include "screen.glsl"
// Grading and vignette; GLOW adds the glow, and LENS the veil and the fringes as well.
uniform sampler2D u_glow_picture, u_veil_picture;
uniform float u_glow, u_veil, u_fringe, u_vignette, u_contrast, u_saturation;
uniform vec3 u_shadows;

#ifndef VERTEX
void main() {
  vec2 outward = v_uv - 0.5;
  float corner = 2.0 * dot(outward, outward);
  vec3 color = texture(u_picture, v_uv).rgb;

  vec3 haze = vec3(0.0);
#if defined(GLOW) || defined(LENS)
  haze += u_glow * texture(u_glow_picture, v_uv).rgb;
#endif
#ifdef LENS
  vec2 parting = outward * corner * u_fringe * 2.0;
  color.r = texture(u_picture, v_uv + parting).r;
  color.b = texture(u_picture, v_uv - parting).b;
  haze += u_veil * texture(u_veil_picture, v_uv).rgb;
#endif

  // The curve spares the darkest tones, or the nebula would be lost.
  color = mix(color, color * color * (3.0 - 2.0 * color), u_contrast * min(color * 4.0, 1.0));
  // Haze gathers around what is bright, and leaves the bright thing its own colour.
  color += haze * (1.0 - 0.85 * max(color.r, max(color.g, color.b)));
  float tone = dot(color, vec3(0.3, 0.55, 0.15));
  color = mix(vec3(tone), color, u_saturation) + u_shadows * (1.0 - tone);
  o_color = vec4(color * (1.0 - u_vignette * corner), 1.0);
}
#endif
