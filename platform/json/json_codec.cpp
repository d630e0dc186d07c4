/*
 * Builds the text of a value's place in a document and the warning that uses it.
 */
#include "platform/json/json_codec.h"

#include "platform/log/log.h"

namespace plat {

// Recurses to the root first, so root Save, key items, index 0 gives Save.items[0]; an index takes
// no dot.
std::string JsonPath::ToString() const {
  std::string text = parent_ ? parent_->ToString() : std::string();
  if (index_) return text + "[" + std::to_string(*index_) + "]";
  if (!text.empty()) text += '.';
  return text.append(key_);
}

void LogWrongJsonType(const JsonPath& path, std::string_view expected) {
  Log::Warning("json: " + path.ToString() + " is not " + std::string(expected) + "; kept the default");
}

}  // namespace plat
