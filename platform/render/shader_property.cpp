/*
 * Interns property names in a process-wide table. An id is the name's index in names, and ids maps
 * the other way, so both must grow together and entries are not removed.
 */
#include "platform/render/shader_property.h"

#include <map>
#include <vector>

namespace plat {
namespace {

struct PropertyTable {
  std::map<std::string, int32_t, std::less<>> ids;
  std::vector<std::string> names;
};

PropertyTable& Table() {
  static PropertyTable table;
  return table;
}

}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
  PropertyTable& t = Table();
  if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
  // The size before the insert is the new index: the first name gets 0, the second 1.
  const auto id = static_cast<int32_t>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::PropertyName(int32_t id) {
  static const std::string none;
  const PropertyTable& t = Table();
  if (id < 0 || static_cast<size_t>(id) >= t.names.size()) return none;
  return t.names[static_cast<size_t>(id)];
}

}  // namespace plat
