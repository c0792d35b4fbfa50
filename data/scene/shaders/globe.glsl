#include "common.glsl"
// The start of the shaders that draw a sphere on a disc that faces the eye. In the disc's space
// the outline is the unit circle and the eye lies towards -z.
VARYING vec2 v_disc;
uniform vec3 u_center;
uniform vec3 u_sun;  // Towards the light, in the disc's space.
uniform float u_radius, u_reach, u_pixels, u_level;
uniform mat3 u_facing, u_to_surface;
uniform sampler2D u_picture;

#ifdef VERTEX
void main() {
  float angle = float(gl_VertexID) * kPi / 6.0;
  v_disc = vec2(cos(angle), sin(angle)) * (u_reach + 1.0 / u_pixels) / cos(kPi / 12.0);
  gl_Position = u_to_clip * vec4(u_center + u_facing * vec3(v_disc * u_radius, 0.0), 1.0);
}
#else
// How much of this pixel the sphere covers.
float Coverage(float radius) { return Saturate((1.0 - radius) * u_pixels + 0.5); }

vec3 Normal(float radius) { return vec3(v_disc / max(radius, 1.0), -sqrt(max(1.0 - radius * radius, 0.0))); }

vec2 MapPlace(vec3 normal) {
  vec3 point = u_to_surface * normal;
  return vec2(atan(point.x, -point.z) / (2.0 * kPi), asin(clamp(point.y, -1.0, 1.0)) / kPi) + 0.5;
}

vec4 Map(vec2 place) { return textureLod(u_picture, place, u_level); }

// Sunlight on a surface: soft across the terminator, and warmer there.
vec3 Daylight(float sun) {
  vec3 day = clamp((sun + vec3(0.16, 0.12, 0.11)) / 1.1, 0.0, 1.0);
  return u_light * day * (1.75 - 0.72 * day);
}
#endif
