/*
 * Turns script text into a list of timed events and a list of error messages. ParseInputScript
 * cuts the text into lines, strips comments and blanks, and gives each remaining line to a
 * LineParser, which takes words off the front: first the time, then the action, then what that
 * action needs. A bad line adds one error and no event, and parsing goes on, so one run reports
 * all bad lines together. Times may not go backwards, so the events come out sorted.
 */
#include "platform/input/input_script.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/storage/file_io.h"

namespace plat {
namespace {

// Used in error messages only; an action added to Parse must be added here by hand.
constexpr std::string_view kActions = "tap, click, down, up, move, key, keydown, keyup, scroll, clock, type";

// A hundred years of 366 days is 3,162,240,000 seconds, past the signed 32-bit range, hence the
// 64-bit type and the LL.
constexpr int64_t kMaxClockShift = 100LL * 366 * 86400;

// '\r' counts as space, so Windows line ends parse the same; '\n' is left out because lines are
// already split on it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first whitespace-separated word; `rest` keeps what follows.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  size_t end = 0;
  while (end < rest.size() && !IsSpace(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  // Trimmed again so that callers can use rest.empty() to see whether anything follows.
  rest = Trim(rest.substr(end));
  return word;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
  Number value{};
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be used, so "12px" fails; from_chars also reads "inf" and "nan", which the
  // isfinite test turns away.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Parses one line. Each way to fail calls Fail once and then gives back false or nullopt, so
// callers just return without reporting again.
struct LineParser {
  InputScript& script;
  int line;
  double previous_time;

  void Fail(std::string message) { script.errors.push_back("line " + std::to_string(line) + ": " + message); }

  static std::string Quote(std::string_view s) {
    std::string quoted;
    quoted.reserve(s.size() + 2);
    quoted.append(1, '"').append(s).append(1, '"');
    return quoted;
  }

  // Reads "X Y" as a screen point; false after reporting what was wrong.
  bool ReadPoint(std::string_view action, std::string_view rest, Vec2& point) {
    // rest is a copy, so taking words here leaves the caller's view alone. Anything after Y is an
    // error: "click 10 20 30" fails.
    const std::string_view xs = NextWord(rest), ys = NextWord(rest);
    const auto x = ParseNumber<float>(xs), y = ParseNumber<float>(ys);
    if (xs.empty() || ys.empty() || !x || !y || !rest.empty()) {
      Fail(std::string(action) + " needs a screen point in pixels: " + std::string(action) + " X Y");
      return false;
    }
    point = {*x, *y};
    return true;
  }

  bool ReadKey(std::string_view action, std::string_view rest, KeyCode& key) {
    const std::string_view name = NextWord(rest);
    if (name.empty() || !rest.empty()) {
      Fail(std::string(action) + " needs one key name, e.g. " + std::string(action) + " Space");
      return false;
    }
    const auto found = KeyCodeFromName(name);
    if (!found || *found == KeyCode::None) {
      Fail("unknown key " + Quote(name));
      return false;
    }
    key = *found;
    return true;
  }

  // Parses one non-empty line, with comments already removed.
  std::optional<ScriptedEvent> Parse(std::string_view rest) {
    ScriptedEvent e;
    e.line = line;
    const std::string_view time_word = NextWord(rest);
    const auto time = ParseNumber<double>(time_word);
    if (!time || *time < 0) {
      Fail(Quote(time_word) + " is not a time in seconds (a number from 0 up)");
      return std::nullopt;
    }
    // Equal times are allowed and keep their order in the file.
    if (*time < previous_time) {
      Fail("time " + std::string(time_word) + " is earlier than the event before it");
      return std::nullopt;
    }
    e.time = *time;
    const std::string_view action = NextWord(rest);
    if (action.empty()) {
      Fail("missing action after the time (expected " + std::string(kActions) + ")");
      return std::nullopt;
    }
    if (action == "tap") {
      e.action = ScriptedAction::TapObject;
      if (rest.empty()) {
        Fail("tap needs an object name: tap NAME");
        return std::nullopt;
      }
      // The rest of the line is the name, so it may hold spaces: "0.5 tap Big Box" gives "Big
      // Box".
      e.object = std::string(rest);
      return e;
    }
    struct PointAction {
      std::string_view name;
      ScriptedAction action;
    };
    for (const PointAction& p : {PointAction{"click", ScriptedAction::Click}, PointAction{"down", ScriptedAction::Down},
                                 PointAction{"up", ScriptedAction::Up}, PointAction{"move", ScriptedAction::Move}})
      if (action == p.name) {
        e.action = p.action;
        if (!ReadPoint(action, rest, e.point)) return std::nullopt;
        return e;
      }
    for (const PointAction& k : {PointAction{"key", ScriptedAction::Key}, PointAction{"keydown", ScriptedAction::KeyDown},
                                 PointAction{"keyup", ScriptedAction::KeyUp}})
      if (action == k.name) {
        e.action = k.action;
        if (!ReadKey(action, rest, e.key)) return std::nullopt;
        return e;
      }
    if (action == "scroll") {
      e.action = ScriptedAction::Scroll;
      const std::string_view amount = NextWord(rest);
      const auto notches = ParseNumber<float>(amount);
      if (!notches || !rest.empty()) {
        Fail("scroll needs one number of wheel notches: scroll -1");
        return std::nullopt;
      }
      e.scroll = *notches;
      return e;
    }
    if (action == "type") {
      e.action = ScriptedAction::Type;
      if (rest.empty()) {
        Fail("type needs the text to type: type TEXT");
        return std::nullopt;
      }
      // Inner spaces are kept, but those at the ends are already trimmed, and a '#' would have cut
      // the line.
      e.text = std::string(rest);
      return e;
    }
    if (action == "clock") {
      e.action = ScriptedAction::Clock;
      const std::string_view amount = NextWord(rest);
      int64_t seconds = 0;
      const bool signed_number = amount.size() > 1 && (amount.front() == '+' || amount.front() == '-');
      const char* end = amount.data() + amount.size();
      const bool read = signed_number && [&] {
        // Starts after the sign, since from_chars does not accept '+'.
        const auto [ptr, ec] = std::from_chars(amount.data() + 1, end, seconds);
        return ec == std::errc() && ptr == end;
      }();
      // A second sign, as in "+-5", reads as -5 and is caught by seconds < 0.
      if (!read || seconds < 0 || seconds > kMaxClockShift || !rest.empty()) {
        Fail("clock needs signed whole seconds up to a century: clock +86400 or clock -3600");
        return std::nullopt;
      }
      e.clock_shift = amount.front() == '-' ? -seconds : seconds;
      return e;
    }
    Fail("unknown action " + Quote(action) + " (expected " + std::string(kActions) + ")");
    return std::nullopt;
  }
};

}  // namespace

InputScript ParseInputScript(std::string_view text) {
  InputScript script;
  double previous_time = 0;
  int line_number = 0;
  while (!text.empty() || line_number == 0) {
    ++line_number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a newline this is the last line, so text becomes empty and ends the loop; a newline
    // at the very end adds no extra line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    LineParser parser{script, line_number, previous_time};
    if (auto event = parser.Parse(line)) {
      // Only a line that parsed moves the limit: after "1 key Space" and the bad "5 jump", a line
      // at 2 is still accepted.
      previous_time = event->time;
      script.events.push_back(std::move(*event));
    }
  }
  return script;
}

InputScript LoadInputScript(const std::filesystem::path& path) {
  const auto text = ReadWholeFile(path);
  if (!text) {
    InputScript script;
    script.errors.push_back("cannot read input script \"" + path.string() + "\"");
    return script;
  }
  return ParseInputScript(*text);
}

}  // namespace plat
