/*
 * Compiles a vertex and a fragment shader from adapted source text, links them, and looks uniforms
 * up by name on demand. build must succeed before the program is used, and the setters act on
 * whichever program is current, so use() comes first.
 */
#include "engine/render/gl_program.hpp"

#include <vector>
#include "engine/render/gl_shaders.hpp"

namespace cc {
namespace {
GLuint compile(GLenum stage, const char* src, std::string& log) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // A driver may report a log length of 0; one zeroed byte then still reads as an empty string.
    std::vector<char> buf(static_cast<size_t>(std::max(1, len)));
    glGetShaderInfoLog(s, len, nullptr, buf.data());
    log = buf.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// Replaces the first occurrence of each marker; text without them passes through unchanged.
std::string GlProgram::prepareSource(const char* src, bool es) {
  std::string s = src;
  if (auto p = s.find("%FOG%"); p != std::string::npos) s.replace(p, 5, glsl::kFog);
  if (es) {
    const std::string core = "#version 330 core";
    if (auto p = s.find(core); p != std::string::npos) s.replace(p, core.size(), "#version 300 es");
  }
  return s;
}

bool GlProgram::build(const char* name, const char* vsText, const char* fsText, std::string* error) {
  // Asking for the API kind needs a current context.
  const bool es = !epoxy_is_desktop_gl();
  const std::string vsSource = prepareSource(vsText, es), fsSource = prepareSource(fsText, es);
  const char* vs = vsSource.c_str();
  const char* fs = fsSource.c_str();
  std::string log;
  GLuint v = compile(GL_VERTEX_SHADER, vs, log);
  if (!v) {
    if (error) *error = std::string(name) + " vertex shader: " + log;
    return false;
  }
  GLuint f = compile(GL_FRAGMENT_SHADER, fs, log);
  if (!f) {
    glDeleteShader(v);
    if (error) *error = std::string(name) + " fragment shader: " + log;
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, v);
  glAttachShader(id_, f);
  glLinkProgram(id_);
  // Attached shaders are only flagged here; GL frees them together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> buf(static_cast<size_t>(std::max(1, len)));
    glGetProgramInfoLog(id_, len, nullptr, buf.data());
    if (error) *error = std::string(name) + " link: " + buf.data();
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

GLint GlProgram::location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  GLint loc = glGetUniformLocation(id_, uniform);
  // A missing uniform is cached as -1, which glUniform calls silently ignore.
  locations_.emplace(uniform, loc);
  return loc;
}

}  // namespace cc
