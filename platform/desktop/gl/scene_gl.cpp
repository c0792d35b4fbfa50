/*
 * Wraps the GL calls behind the scene's shaders and off-screen pictures. A shader is compiled from
 * one source for both stages and its active uniforms are listed once, so that a value can later be
 * set by name with the GL call that fits the uniform's type. A target is bound with DrawInto,
 * which makes new storage when the size changes, and is read afterwards through BindPicture or
 * CopyToBound.
 */
#include "platform/desktop/gl/scene_gl.h"

#include <array>
#include <stdexcept>

namespace platform {
namespace {

using Text = std::array<char, 2048>;

// Answers with the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
  // GLSL wants #version ahead of everything else, so it is put in here and the source must not
  // bring its own.
  const std::array<const char*, 3> pieces{
      "#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  Text log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion by this; it goes when the program does.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

void SetVertexField(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

SceneShader::SceneShader(const std::string& name, const std::string& source) : program_(glCreateProgram()) {
  std::string complaints = AttachStage(program_, GL_VERTEX_SHADER, source);
  complaints += AttachStage(program_, GL_FRAGMENT_SHADER, source);
  glLinkProgram(program_);
  GLint linked = GL_FALSE;
  Text text{};
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  // A stage that failed to compile also fails the link, so this one test catches both, and the
  // complaints gathered above say which it was.
  if (linked != GL_TRUE) {
    glGetProgramInfoLog(program_, text.size(), nullptr, text.data());
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted by hand.
    glDeleteProgram(program_);
    throw std::runtime_error("shader " + name + ": " + complaints + text.data());
  }

  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, index, text.size(), nullptr, &length, &type, text.data());
    uniforms_[text.data()] = {glGetUniformLocation(program_, text.data()), type};
  }
}

void SceneShader::Uniform::Set(const engine::Vec4& value) const {
  switch (Type) {
    case GL_FLOAT: return glUniform1f(Location, value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(Location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(Location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(Location, 1, &value.x);
    // Samplers land here: setting one to 1.0f makes it read texture unit 1.
    default: return glUniform1i(Location, static_cast<GLint>(value.x));
  }
}

SceneShader::Uniform SceneShader::Find(std::string_view name) const {
  const auto found = uniforms_.find(name);
  // GL ignores the default location of -1, which is how setting an unknown uniform comes to do
  // nothing.
  return found == uniforms_.end() ? Uniform{} : found->second;
}

void SceneShader::Set(std::string_view name, const engine::Vec4& value) const { Find(name).Set(value); }

void SceneShader::Set(std::string_view name, const glm::mat3& value) const {
  glUniformMatrix3fv(Find(name).Location, 1, GL_FALSE, &value[0].x);
}

void SceneShader::Set(std::string_view name, const engine::Mat4& value) const {
  glUniformMatrix4fv(Find(name).Location, 1, GL_FALSE, &value[0].x);
}

void SceneShader::Set(const engine::Material& material) const {
  for (const auto& [name, uniform] : uniforms_) {
    if (name.starts_with('_')) uniform.Set(material.GetColor(name));
  }
}

void SceneTarget::DrawInto(glm::ivec2 size) {
  // A quarter of a 3-pixel side rounds down to 0, and a framebuffer with an empty picture cannot
  // be drawn into.
  size = glm::max(size, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.x, size.y);
  // size_ starts at 0 and the new size is at least 1, so the first call gets past this and makes
  // the storage. At an unchanged size the old picture stays until it is drawn over.
  if (std::exchange(size_, size) == size) return;

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default filter reads mipmaps, which this picture lacks; without this line the texture
  // would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  glBindTexture(GL_TEXTURE_2D, bound);
  if (!with_depth_) return;

  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void SceneTarget::CopyToBound() const {
  GLint bound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  // Only the read side is swapped, so the blit lands in whatever the caller is drawing to.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);
}

void SceneTarget::BindPicture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform
