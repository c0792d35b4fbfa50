// The OpenGL objects that the scene is drawn with. Each owns its names, so all must be made and
// destroyed while the context is current.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/material.h"

namespace platform {

template <auto Generate, auto Delete>
class OwnedName {
 public:
  OwnedName() { Generate(1, &name_); }
  OwnedName(OwnedName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~OwnedName() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using BufferName = OwnedName<glGenBuffers, glDeleteBuffers>;
using TextureName = OwnedName<glGenTextures, glDeleteTextures>;
using VertexArrayName = OwnedName<glGenVertexArrays, glDeleteVertexArrays>;

// Describes one field of the bound buffer's vertices. Whole-numbered types are normalised.
void SetVertexField(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

class SceneShader {
 public:
  // One source holds both stages, told apart by VERTEX. Throws with the compiler's words.
  SceneShader(const std::string& name, const std::string& source);
  SceneShader(const SceneShader&) = delete;
  SceneShader& operator=(const SceneShader&) = delete;
  ~SceneShader() { glDeleteProgram(program_); }

  void Use() const { glUseProgram(program_); }

  // Each needs the shader in use, and does nothing when it has no such uniform. A uniform takes as
  // many components as it has.
  void Set(std::string_view name, const engine::Vec4& value) const;
  void Set(std::string_view name, const engine::Vec3& value) const { Set(name, engine::Vec4(value, 0)); }
  void Set(std::string_view name, const engine::Vec2& value) const { Set(name, engine::Vec4(value, 0, 0)); }
  void Set(std::string_view name, float value) const { Set(name, engine::Vec4(value)); }
  void Set(std::string_view name, const glm::mat3& value) const;
  void Set(std::string_view name, const engine::Mat4& value) const;
  // Fills the uniforms that are named after the material's properties.
  void Set(const engine::Material& material) const;

 private:
  struct Uniform {
    GLint Location = -1;
    GLenum Type = GL_FLOAT;

    void Set(const engine::Vec4& value) const;
  };

  Uniform Find(std::string_view name) const;

  GLuint program_ = 0;
  std::map<std::string, Uniform, std::less<>> uniforms_;
};

// A picture to draw into and then from. It takes no memory until it is first drawn into.
class SceneTarget {
 public:
  explicit SceneTarget(bool with_depth = false) : with_depth_(with_depth) {}

  void DrawInto(glm::ivec2 size);
  void BindPicture(int unit = 0) const;
  // Pixel for pixel, into the framebuffer that is bound.
  void CopyToBound() const;
  glm::ivec2 Size() const { return size_; }

 private:
  bool with_depth_;
  glm::ivec2 size_{0};
  OwnedName<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  OwnedName<glGenRenderbuffers, glDeleteRenderbuffers> depth_;
  TextureName picture_;
};

}  // namespace platform
