/*
 * Compiles and links GLSL stage pairs and feeds their uniforms. Build swaps a new program in only
 * when both stages compiled and the link worked; the Set overloads then find their uniform through
 * Location, which remembers what GL answered. glUniform calls write to the program in use, so Use
 * must come before Set.
 */
#include "platform/desktop/gl_program.h"

#include <vector>

#include "platform/log/log.h"

namespace plat::desktop {
namespace {

GLuint Compile(GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  Log::Error(std::string(stage == GL_VERTEX_SHADER ? "Vertex" : "Fragment") + " shader: " + log.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertex_source, const char* fragment_source) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertex_source);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragment_source);
  // Both stages are compiled before this test, so errors in both reach the log in one run; a stage
  // that did compile is freed here.
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // GL only flags an attached shader for deletion, so both go away with the program and need no
  // further tracking.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Log::Error(std::string("Shader link: ") + log);
    glDeleteProgram(program);
    return false;
  }
  // The old program is dropped only now, so a failed rebuild leaves the previous one usable.
  // Cached locations belong to the old link and go with it.
  if (program_) glDeleteProgram(program_);
  program_ = program;
  locations_.clear();
  return true;
}

GLint GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name);
  // A name the program lacks gives -1, which is cached too; glUniform calls ignore that location.
  locations_.emplace(name, location);
  return location;
}

void GlProgram::Set(const char* name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value.m[0][0]);
}
void GlProgram::Set(const char* name, Vec3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
void GlProgram::Set(const char* name, Vec4 value) {
  glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}
void GlProgram::Set(const char* name, Color value) { glUniform4f(Location(name), value.r, value.g, value.b, value.a); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }

}  // namespace plat::desktop
