#include "common.glsl"
// The start of the shaders that draw a mesh.
uniform mat4 u_to_world;
uniform mat3 u_turn;
uniform float u_presence;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_normal;  // And the pattern.
layout(location = 3) in vec4 a_color;   // And the gloss.
layout(location = 4) in vec4 a_glow;    // And whether it is powered.
#endif
