#include "common.glsl"
// The nebula and the faint stars. Directions are turned into places in the picture only at the
// corners of a coarse grid, so a pixel costs one sample.
VARYING vec2 v_uv;
uniform float u_cells, u_stars;
uniform mat3 u_rays;
uniform vec2 u_shift;
uniform vec3 u_ground, u_nebula, u_wisps;
uniform sampler2D u_picture;

#ifdef VERTEX
void main() {
  int cell = gl_VertexID / 6, corner = gl_VertexID % 6, cells = int(u_cells);
  corner -= corner / 3 * 2;
  vec2 place = vec2(cell % cells + (corner & 1), cell / cells + (corner >> 1)) / u_cells * 2.0 - 1.0;
  vec3 ray = normalize(u_rays * vec3(place, 1.0));
  v_uv = ray.xy / (1.0 + abs(ray.z)) * 1.45 + u_shift;
  gl_Position = vec4(place, 0.0, 1.0);
}
#else
void main() {
  vec4 sky = textureLod(u_picture, v_uv, 0.0);
  vec3 starlight = mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.88, 0.72), sky.a) * (sky.b * u_stars);
  o_color = vec4(u_ground + u_nebula * sky.r + u_wisps * sky.g + starlight, 1.0);
}
#endif
