#pragma once
// A linked GLSL program with cached uniform locations. Needs a current GL context.
#include <string>
#include <unordered_map>
#include <epoxy/gl.h>
#include "engine/render/mat4.hpp"

namespace cc {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure error names the stage and carries the driver's log. Sources
  // are written for "#version 330 core"; on an ES context the first line becomes "#version 300
  // es". A "%FOG%" line is replaced by the shared fog function.
  static std::string prepareSource(const char* source, bool es);
  bool build(const char* name, const char* vertexSource, const char* fragmentSource, std::string* error);
  void use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }
  GLint location(const char* uniform);

  void set(const char* u, float v) { glUniform1f(location(u), v); }
  void set(const char* u, int v) { glUniform1i(location(u), v); }
  void set(const char* u, Vec2 v) { glUniform2f(location(u), v.x, v.y); }
  void set(const char* u, Vec3 v) { glUniform3f(location(u), v.x, v.y, v.z); }
  void set(const char* u, float x, float y, float z, float w) { glUniform4f(location(u), x, y, z, w); }
  void set(const char* u, Color c) { glUniform4f(location(u), c.r, c.g, c.b, c.a); }
  void set(const char* u, const Mat4& m) { glUniformMatrix4fv(location(u), 1, GL_FALSE, m.m); }

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace cc
