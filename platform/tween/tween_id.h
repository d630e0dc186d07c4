#pragma once
// What a tween can be named by for kills and queries: a number, a text or an
// object. Ids of different kinds never match: the number 7 is not the text
// "7", and an object id is not the object's instance id.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace plat {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int number) : kind_(Kind::Number), number_(number) {}  // NOLINT: ids read like values
  TweenId(int64_t number) : kind_(Kind::Number), number_(number) {}  // NOLINT
  TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  TweenId(const char* text) : TweenId(std::string_view(text ? text : "")) {}  // NOLINT
  TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT
  // The object itself as the id; matches while that same object lives.
  static TweenId Of(const Object& object) {
    TweenId id;
    id.kind_ = Kind::Object;
    id.object_slot_ = object.HandleIndex();
    id.object_generation_ = object.HandleGeneration();
    return id;
  }

  bool empty() const { return kind_ == Kind::None; }

  bool operator==(const TweenId& o) const {
    if (kind_ != o.kind_) return false;
    switch (kind_) {
      case Kind::None: return true;
      case Kind::Number: return number_ == o.number_;
      case Kind::Text: return text_ == o.text_;
      case Kind::Object: return object_slot_ == o.object_slot_ && object_generation_ == o.object_generation_;
    }
    return false;
  }

 private:
  enum class Kind : uint8_t { None, Number, Text, Object };
  Kind kind_ = Kind::None;
  int64_t number_ = 0;
  std::string text_;
  uint32_t object_slot_ = 0;
  uint32_t object_generation_ = 0;
};

}  // namespace plat
