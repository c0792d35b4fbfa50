// What every shader of the scene starts with. A file holds both stages; VERTEX tells them apart.
// Uniforms that begin with an underscore are the material's properties.
precision highp float;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 o_color;  // Premultiplied.
#endif

uniform mat4 u_to_clip;
uniform vec3 u_eye;
uniform float u_time;
uniform vec3 u_light_from, u_light, u_ambient, u_rim, u_shine;

const float kPi = 3.14159265;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// Light too strong for one channel spills into the others, and so burns towards white.
vec3 Burn(vec3 light) { return light + 0.35 * max(max(light.r, max(light.g, light.b)) - 1.0, 0.0); }
