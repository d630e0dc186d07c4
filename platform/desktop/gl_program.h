#pragma once
// A linked GLSL program with its uniform locations looked up once by name.
#include <string>
#include <unordered_map>

#include "platform/desktop/gl.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/vector.h"

namespace plat::desktop {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False (with the compiler's log) when a stage fails to compile or link.
  bool Build(const char* vertex_source, const char* fragment_source);
  bool valid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }

  // Setting a uniform the program does not have is a no-op, as in GL.
  void Set(const char* name, const Mat4& value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, Color value);
  void Set(const char* name, float value);
  void Set(const char* name, int value);

 private:
  GLint Location(const char* name);

  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace plat::desktop
