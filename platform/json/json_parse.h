#pragma once
// The one way JSON text is read: never throws, refuses nesting past
// kMaxJsonDepth (so no later recursive walk can exhaust the stack), and says
// where a refused text stops reading. Works for the engine's ordered Json and
// for plain nlohmann::json alike.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {

// Arrays and objects nest at most this deep. Real documents stay below 20.
inline constexpr size_t kMaxJsonDepth = 256;

struct JsonSyntaxError {
  std::string path;     // where reading stopped: "levels[2].boxLayers[0].pos[1]"; empty at the root
  std::string message;  // "number 1e400 is outside the double range", "nested deeper than 256 levels", ...
};

namespace json_detail {

// Walks the text once more, keeping the path of the value being read, to
// name where and why a text is refused.
template <typename J>
class SyntaxLocator : public nlohmann::json_sax<J> {
 public:
  using number_integer_t = typename J::number_integer_t;
  using number_unsigned_t = typename J::number_unsigned_t;
  using number_float_t = typename J::number_float_t;
  using string_t = typename J::string_t;
  using binary_t = typename J::binary_t;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& key) override {
    frames_.back().key = key;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) override {
    error_.path = Path();
    if (error.id == 406) {
      error_.message = "number " + token + " is outside the double range";
    } else {
      error_.message = error.what();
    }
    return false;
  }

  JsonSyntaxError Error() && { return std::move(error_); }

 private:
  struct Frame {
    bool array = false;
    size_t index = 0;
    std::string key;
  };

  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }
  bool Open(bool array) {
    if (frames_.size() >= kMaxJsonDepth) {
      error_.path = Path();
      error_.message = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    frames_.push_back({array, 0, {}});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return Value();
  }
  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.array) {
        path += "[" + std::to_string(frame.index) + "]";
      } else if (!frame.key.empty()) {
        if (!path.empty()) path += '.';
        path += frame.key;
      }
    }
    return path;
  }

  std::vector<Frame> frames_;
  JsonSyntaxError error_{"", "does not read as JSON"};
};

}  // namespace json_detail

// The value of `text`, or nothing with `error` (when given) filled in.
template <typename J>
std::optional<J> ParseJsonText(std::string_view text, JsonSyntaxError* error = nullptr) {
  bool tooDeep = false;
  const auto bound = [&tooDeep](int depth, nlohmann::detail::parse_event_t event, J&) {
    // `depth` counts the containers already open around a new one.
    const bool opens = event == nlohmann::detail::parse_event_t::object_start ||
                       event == nlohmann::detail::parse_event_t::array_start;
    if (!opens || static_cast<size_t>(depth) < kMaxJsonDepth) return true;
    tooDeep = true;
    return false;  // dropped unbuilt; the text is refused below
  };
  J json = J::parse(text.begin(), text.end(), bound, /*allow_exceptions=*/false);
  if (!tooDeep && !json.is_discarded()) return json;
  if (error) {
    json_detail::SyntaxLocator<J> locator;
    J::sax_parse(text.begin(), text.end(), &locator);
    *error = std::move(locator).Error();
  }
  return std::nullopt;
}

}  // namespace plat
