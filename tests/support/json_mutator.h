#pragma once
// Seeded mutations of a JSON text, the kinds of damage outside data shows:
// truncation, values of the wrong type, huge, negative and unrepresentable
// numbers, missing keys, duplicated entries, unusual text, lists extended by
// thousands of entries and deep nesting. The same seed gives the same mutant.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tazzle_testing {

class JsonMutator {
 public:
  explicit JsonMutator(uint32_t seed) : random_(seed) {}

  // One to three mutations of `text`; a text that does not parse is only cut.
  std::string Mutate(std::string_view text) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return Truncated(std::string(text));
    const int count = Below(3) + 1;
    for (int i = 0; i < count; ++i) {
      if (Below(10) == 0) return Truncated(Render(json));
      MutateValue(json);
    }
    return Render(json);
  }

 private:
  static constexpr std::string_view kNumberMark = "\x01number\x01";
  static constexpr size_t kLongList = 2000;
  static constexpr int kDeepNesting = 300;

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Truncated(std::string text) {
    if (text.empty()) return text;
    text.resize(static_cast<size_t>(Below(static_cast<int>(text.size()))));
    return text;
  }

  // Every value of the document, the root first.
  static void Collect(nlohmann::ordered_json& json, std::vector<nlohmann::ordered_json*>& out) {
    std::vector<nlohmann::ordered_json*> stack{&json};
    while (!stack.empty()) {
      nlohmann::ordered_json* value = stack.back();
      stack.pop_back();
      out.push_back(value);
      if (value->is_structured()) {
        for (auto& child : *value) stack.push_back(&child);
      }
    }
  }

  nlohmann::ordered_json OddValue() {
    switch (Below(16)) {
      case 0: return "";
      case 1: return std::string("a\0b", 3);
      case 2: return std::string(5000, 'x');
      case 3: return "../../../etc/passwd.json";
      case 4: return "\xc3\x28 invalid utf-8";
      case 5: return -1;
      case 6: return 0;
      case 7: return 2147483648LL;
      case 8: return -2147483649LL;
      case 9: return 1e30;
      case 10: return 0.5;
      case 11: return true;
      case 12: return nullptr;
      case 13: return nlohmann::ordered_json::array();
      case 14: return nlohmann::ordered_json::object();
      default: return std::string(kNumberMark);  // rendered as a number no double holds
    }
  }

  void MutateValue(nlohmann::ordered_json& root) {
    std::vector<nlohmann::ordered_json*> values;
    Collect(root, values);
    nlohmann::ordered_json& target = *values[static_cast<size_t>(Below(static_cast<int>(values.size())))];
    switch (Below(7)) {
      case 0:
      case 1:
        target = OddValue();
        break;
      case 2:  // a missing key
        if (target.is_object() && !target.empty()) {
          target.erase(std::next(target.begin(), Below(static_cast<int>(target.size()))).key());
        } else {
          target = OddValue();
        }
        break;
      case 3:  // a duplicated entry
        if (target.is_array() && !target.empty()) {
          const nlohmann::ordered_json copy = target[static_cast<size_t>(Below(static_cast<int>(target.size())))];
          target.insert(target.begin() + Below(static_cast<int>(target.size()) + 1), copy);
        }
        break;
      case 4:  // a list extended by thousands of entries
        if (target.is_array()) {
          const nlohmann::ordered_json copy = target.empty() ? nlohmann::ordered_json(0) : target.back();
          for (size_t i = 0; i < kLongList; ++i) target.push_back(copy);
        }
        break;
      case 5: {  // deep nesting
        nlohmann::ordered_json nested = target;
        for (int i = 0; i < kDeepNesting; ++i) nested = nlohmann::ordered_json::array({std::move(nested)});
        target = std::move(nested);
        break;
      }
      default:  // a number pushed to its edges
        if (target.is_number()) {
          static const nlohmann::ordered_json kEdges[] = {2147483647, -2147483648LL, 4294967296LL, -1, 1e-40, -0.0};
          target = kEdges[Below(6)];
        } else {
          target = OddValue();
        }
        break;
    }
  }

  std::string Render(const nlohmann::ordered_json& json) {
    std::string text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const std::string mark = nlohmann::ordered_json(std::string(kNumberMark)).dump();
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      const char* number = Below(2) ? "1e400" : "-1e999";
      text.replace(at, mark.size(), number);
    }
    return text;
  }

  std::mt19937 random_;
};

}  // namespace tazzle_testing
