/*
 * Translates decor categories to and from text, and reads and writes the decor map as a JSON
 * object keyed by that text. The two directions mirror each other: Write takes its keys from
 * CategoryDecorateName, and Read passes each key through ParseCategoryDecorate, which accepts
 * names and numbers.
 */
#include "meta/player_record/category_decorate.h"

#include <charconv>

namespace Qorv::Loftra {

std::string_view CategoryDecorateName(CategoryDecorate category) {
  switch (category) {
    case CategoryDecorate::Window: return "Window";
    case CategoryDecorate::Chair: return "Chair";
    case CategoryDecorate::Table: return "Table";
    case CategoryDecorate::Counter: return "Counter";
    case CategoryDecorate::Cabinet: return "Cabinet";
  }
  return {};
}

std::optional<CategoryDecorate> ParseCategoryDecorate(std::string_view text) {
  for (CategoryDecorate category : kCategoryDecorates)
    if (CategoryDecorateName(category) == text) return category;
  // No name matched, so the whole text must be a number: "3" gives Counter, "3x" stops short of
  // the text's end and "9" matches no category.
  int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  for (CategoryDecorate category : kCategoryDecorates)
    if (static_cast<int32_t>(category) == number) return category;
  return std::nullopt;
}

}  // namespace Qorv::Loftra

namespace plat {

Json JsonCodec<Qorv::Loftra::DecorMap>::Write(const Qorv::Loftra::DecorMap& decors) {
  Json object = Json::object();
  for (const auto& [category, item] : decors) {
    const std::string_view name = Qorv::Loftra::CategoryDecorateName(category);
    // A value outside the enumeration has no name and is written under its number, which Read then
    // drops.
    object[name.empty() ? std::to_string(static_cast<int32_t>(category)) : std::string(name)] = item;
  }
  return object;
}

bool JsonCodec<Qorv::Loftra::DecorMap>::Read(const Json& json, Qorv::Loftra::DecorMap& decors,
                                             const JsonPath& path) {
  if (!json.is_object()) return false;
  // Entries collect in a fresh map, so the caller's old ones are replaced, not merged.
  Qorv::Loftra::DecorMap read;
  for (const auto& [key, element] : json.items()) {
    const JsonPath element_path(path, key);
    const auto category = Qorv::Loftra::ParseCategoryDecorate(key);
    if (!category) {
      LogWrongJsonType(element_path, "a decor category name");
      continue;
    }
    json_detail::ReadNested(element, read[*category], element_path);
  }
  decors = std::move(read);
  return true;
}

}  // namespace plat
