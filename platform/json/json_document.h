#pragma once
// Reading untyped JSON without exceptions. A JsonDocument owns a parsed value
// (null when the text was not JSON); a JsonView walks it, and every step off
// the document (a missing key, an index past the end, a wrong type) yields a
// null view or the caller's fallback instead of throwing.
//
//   JsonDocument doc = JsonDocument::Parse(text, "remote level_config");
//   for (JsonView row : doc.Root().Elements()) int level = row["level"].Get(0);
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/json_codec.h"

namespace plat {

class JsonView {
 public:
  JsonView() = default;
  JsonView(const Json* node, std::string_view label) : node_(node), label_(label) {}

  bool IsNull() const { return node_ == nullptr || node_->is_null(); }
  bool IsObject() const { return node_ && node_->is_object(); }
  bool IsArray() const { return node_ && node_->is_array(); }
  bool IsString() const { return node_ && node_->is_string(); }
  bool IsNumber() const { return node_ && node_->is_number(); }
  bool IsBool() const { return node_ && node_->is_boolean(); }

  // Members of an object or elements of an array; 0 for anything else.
  size_t Size() const { return IsObject() || IsArray() ? node_->size() : 0; }
  JsonView operator[](std::string_view key) const;
  JsonView operator[](size_t index) const;
  std::vector<JsonView> Elements() const;
  std::vector<std::string_view> Keys() const;

  // The value read as T (scalars, records, containers, with the codec's
  // tolerant rules), or `fallback` when it is missing or of the wrong type.
  template <typename T>
  T Get(T fallback) const {
    T value = fallback;
    if (node_ && JsonCodec<T>::Read(*node_, value, JsonPath(label_))) return value;
    return fallback;
  }
  std::string GetString(std::string_view fallback = {}) const { return Get(std::string(fallback)); }

  // The underlying value; nullptr for a view off the document.
  const Json* Node() const { return node_; }

 private:
  const Json* node_ = nullptr;
  std::string_view label_;
};

class JsonDocument {
 public:
  JsonDocument() = default;
  JsonDocument(Json root, std::string label) : root_(std::move(root)), label_(std::move(label)) {}
  // A null document, with one log line naming `label`, when `text` is not JSON.
  static JsonDocument Parse(std::string_view text, std::string_view label);

  // Views point into this document: keep it alive (and unmoved) while they are used.
  JsonView Root() const { return JsonView(&root_, label_); }
  bool IsNull() const { return root_.is_null(); }
  const Json& Value() const { return root_; }

 private:
  Json root_;
  std::string label_;
};

}  // namespace plat
