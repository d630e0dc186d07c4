/*
 * Moves through a parsed JSON tree by handing out views that carry the document's label along, so
 * lookups can be chained without a check after each step. A failed step gives a view with no node,
 * which later steps pass on.
 */
#include "platform/json/json_document.h"

namespace plat {

JsonView JsonView::operator[](std::string_view key) const {
  if (!IsObject()) return JsonView(nullptr, label_);
  const auto it = node_->find(key);
  return JsonView(it == node_->end() ? nullptr : &*it, label_);
}

JsonView JsonView::operator[](size_t index) const {
  if (!IsArray() || index >= node_->size()) return JsonView(nullptr, label_);
  return JsonView(&(*node_)[index], label_);
}

std::vector<JsonView> JsonView::Elements() const {
  std::vector<JsonView> elements;
  if (!IsArray()) return elements;
  elements.reserve(node_->size());
  for (const Json& element : *node_) elements.emplace_back(&element, label_);
  return elements;
}

std::vector<std::string_view> JsonView::Keys() const {
  std::vector<std::string_view> keys;
  if (!IsObject()) return keys;
  keys.reserve(node_->size());
  for (auto it = node_->begin(); it != node_->end(); ++it) keys.emplace_back(it.key());
  return keys;
}

JsonDocument JsonDocument::Parse(std::string_view text, std::string_view label) {
  std::optional<Json> json = ParseJson(text, label);
  // Refused text becomes a default null Json, so Root() still points at a real node.
  return JsonDocument(json ? std::move(*json) : Json(), std::string(label));
}

}  // namespace plat
