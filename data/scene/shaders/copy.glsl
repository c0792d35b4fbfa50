#include "screen.glsl"
// From a picture of twice the size, one filtered sample is the mean of four texels.
#ifndef VERTEX
void main() { o_color = texture(u_picture, v_uv); }
#endif
