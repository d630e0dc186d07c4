#pragma once
// The short platform message over everything ("Failed to load Reward Ad!").
// Each message is logged and shows for its duration of real time; a new one
// replaces the one showing. The backend draws current().
#include <optional>
#include <string>

namespace plat {

struct ToastMessage {
  std::string text;
  float duration = 0;  // seconds
  double shownAt = 0;  // real time it appeared
};

class Toast {
 public:
  static constexpr float kShort = 2.0f;
  static constexpr float kLong = 3.5f;

  static void Show(std::string text, float duration = kShort);
  // The message showing now, if any.
  static std::optional<ToastMessage> current();
};

}  // namespace plat
