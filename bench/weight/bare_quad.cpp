// The yardstick: the least that a program on SDL2 and OpenGL ES can do. It draws one blended, textured quad
// over a 540 x 960 window, 45 times a second, until it is closed.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Needs no vertex buffer: vertices 0 to 3 get the places (0,0), (1,0), (0,1) and (1,1), which the
// last line stretches to -1 to 1, the whole window.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 place;
void main() {
  place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 place;
out vec4 colour;
void main() { colour = texture(picture, place); })";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

}  // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  // Swaps do not wait for the display, so the delay in the loop sets the pace.
  SDL_GL_SetSwapInterval(0);

  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);
  // With every byte at 128 the alpha is about one half, so blending has to mix in what is already
  // there.
  const std::vector<GLubyte> pixels(std::size_t{4} * kWidth * kHeight, 128);
  // Fills the default texture of unit 0, which the sampler reads because its uniform is left at 0.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter expects mipmaps; with level 0 alone the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  while (true) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    // 45 frames a second allow 22.2 ms each, which leaves about 1 ms for the drawing.
    SDL_Delay(21);
  }
}
