#pragma once
// Shader properties by id: each name is interned once, so renderers and
// materials key their values by small integers ("_Color" -> id).
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class Shader {
 public:
  // The same id for the same name for the whole run.
  static int32_t PropertyToID(std::string_view name);
  // The name behind an id; empty for an id never handed out.
  static const std::string& PropertyName(int32_t id);
};

}  // namespace plat
