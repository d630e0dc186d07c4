/*
 * Checks how records turn into JSON text and back. A record names its members once, in Fields, and
 * that list serves both writing and reading. Reading is lenient inside a record: an absent or
 * wrong field keeps its value while the others load. Text that does not parse, or is not an
 * object, is refused as a whole and leaves the record untouched. LogCapture shows what a read
 * complained about.
 */
#include "platform/json/json_codec.h"

#include <gtest/gtest.h>

#include "platform/json/json_text.h"
#include "platform/log/log.h"

namespace plat {
namespace {

enum class Category : int32_t { Window = 0, Chair = 1, Table = 2 };

struct Stock {
  int32_t id = 0;
  int32_t count = 0;
  // A call on f gives back something callable, which lets the fields be chained. Their order here
  // is their order in the text.
  void Fields(auto& f) { f("id", id)("count", count); }
  bool operator==(const Stock&) const = default;
};

struct Profile {
  int32_t level = 1;
  int64_t ticks = 0;
  float speed = 0.5f;
  bool sound = true;
  std::string name = "player";
  Category category = Category::Chair;
  DateTime last_seen;
  std::vector<Stock> stock;
  // The enum serves as the object key in JSON, and an entry whose key cannot be read back as one,
  // such as "window", is logged and dropped.
  std::map<Category, std::string> decor;
  std::optional<Stock> pending;
  std::array<int32_t, 3> slots{};

  void Fields(auto& f) {
    f("level", level)("ticks", ticks)("speed", speed)("sound", sound)("name", name)("category", category);
    f("last_seen", last_seen)("stock", stock)("decor", decor)("pending", pending)("slots", slots);
  }
  bool operator==(const Profile&) const = default;
};

// Gives each field a value other than its default, so one lost on the way shows up in the
// comparison. Several are awkward on purpose: INT64_MAX does not fit a double exactly, 0.1f has no
// exact binary form, and the name holds quotes and a character outside ASCII.
Profile FilledProfile() {
  Profile p;
  p.level = 42;
  p.ticks = INT64_MAX;
  p.speed = 0.1f;
  p.sound = false;
  p.name = "Lan \"the\" player ☕";
  p.category = Category::Table;
  p.last_seen = DateTime::FromCalendar(2024, 2, 29, 23, 59, 58);
  p.stock = {{0, 3}, {2, -1}};
  p.decor = {{Category::Window, "curtain"}, {Category::Table, "oak"}};
  p.pending = Stock{3, 9};
  p.slots = {7, 8, 9};
  return p;
}

TEST(JsonRecord, RoundTripsEveryFieldTypeInDeclarationOrder) {
  const Profile original = FilledProfile();
  const std::string text = ToJsonText(original);
  // Position 1 is right after the opening brace, so level comes first.
  EXPECT_EQ(text.find("\"level\""), 1u) << text;
  EXPECT_LT(text.find("\"speed\""), text.find("\"slots\""));

  Profile read;
  LogCapture log;
  ASSERT_TRUE(FromJsonText(text, read, "Profile"));
  EXPECT_EQ(read, original);
  EXPECT_TRUE(log.Lines().empty());

  Profile empty_optional = original;
  empty_optional.pending.reset();
  // Starts with pending set. A missing key would leave it alone, so the empty optional must be
  // written in a form that clears it.
  Profile reread = original;
  ASSERT_TRUE(FromJsonText(ToJsonText(empty_optional), reread, "Profile"));
  EXPECT_FALSE(reread.pending.has_value());
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  Profile read;
  LogCapture log;
  ASSERT_TRUE(FromJsonText(R"({"level": 7, "unknown": [1, 2], "stock": [{"id": 4, "extra": true}]})", read, "Profile"));
  Profile expected;
  expected.level = 7;
  // The row's absent count stays 0, and unknown keys are passed over without a log line at both
  // levels.
  expected.stock = {{4, 0}};
  EXPECT_EQ(read, expected);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonRecord, WrongTypedFieldKeepsItsDefaultAndLogsWhereItSits) {
  struct Case {
    const char* json;
    const char* logged_path;
    void (*expected)(Profile&) = [](Profile&) {};  // what the good part of the value changes
  };
  // Numbers are not bent to fit: 3000000000 exceeds the int32 limit of 2147483647, 1e300 is too
  // large for a float and 2.5 is no integer. In a container the good part stays, so [1, "two"]
  // gives slots {1, 0, 0}.
  const Case cases[] = {
      {R"({"level": "seven"})", "Profile.level"},
      {R"({"level": 3000000000})", "Profile.level"},
      {R"({"level": 2.5})", "Profile.level"},
      {R"({"speed": 1e300})", "Profile.speed"},
      {R"({"sound": 1})", "Profile.sound"},
      {R"({"name": null})", "Profile.name"},
      {R"({"last_seen": -5})", "Profile.last_seen"},
      {R"({"stock": {"id": 1}})", "Profile.stock"},
      {R"({"stock": [{"id": 1, "count": "x"}]})", "Profile.stock[0].count", [](Profile& p) { p.stock = {{1, 0}}; }},
      {R"({"decor": {"window": "x"}})", "Profile.decor.window"},
      {R"({"pending": 5})", "Profile.pending"},
      {R"({"slots": [1, "two"]})", "Profile.slots[1]", [](Profile& p) { p.slots = {1, 0, 0}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Profile read;
    LogCapture log;
    // A wrong field is reported but does not make the read fail.
    ASSERT_TRUE(FromJsonText(c.json, read, "Profile"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.logged_path)) << log.Lines()[0].text;
    Profile expected;
    c.expected(expected);
    EXPECT_EQ(read, expected);
  }
}

TEST(JsonRecord, OtherFieldsStillReadBesideAWrongOne) {
  Profile read;
  LogCapture log;
  ASSERT_TRUE(FromJsonText(R"({"level": "x", "name": "Mai", "stock": [{"id": 1, "count": 2}, "junk", {"id": 3}]})",
                           read, "Profile"));
  EXPECT_EQ(read.level, 1);
  EXPECT_EQ(read.name, "Mai");
  // The junk element keeps its place as a default row, so the rows after it keep their index.
  EXPECT_EQ(read.stock, (std::vector<Stock>{{1, 2}, {0, 0}, {3, 0}}));
  // One line for level and one for the junk element; the count missing from the last row is not
  // reported.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(JsonRecord, TextThatIsNotJsonOrOfAnotherShapeLeavesTheValueAlone) {
  // The first two do not parse; the other two are valid JSON but no object.
  for (const char* text : {"", "{\"level\": ", "[1, 2]", "\"text\""}) {
    SCOPED_TRACE(text);
    // Starts from filled values, so even a reset to defaults would be noticed.
    Profile read = FilledProfile();
    LogCapture log;
    EXPECT_FALSE(FromJsonText(text, read, "Profile"));
    EXPECT_EQ(read, FilledProfile());
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST(JsonRecord, IntegersAreRangeChecked) {
  int32_t small = 5;
  // 2^40 and INT32_MIN - 1 lie just outside what is accepted or far beyond it, while INT32_MIN
  // itself still fits.
  EXPECT_FALSE(FromJson(Json(uint64_t{1} << 40), small, "v"));
  EXPECT_FALSE(FromJson(Json(int64_t{INT32_MIN} - 1), small, "v"));
  EXPECT_TRUE(FromJson(Json(INT32_MIN), small, "v"));
  EXPECT_EQ(small, INT32_MIN);
  uint8_t byte = 1;
  // Without the check, -1 would wrap round to 255.
  EXPECT_FALSE(FromJson(Json(-1), byte, "v"));
  EXPECT_EQ(byte, 1);
  int64_t wide = 0;
  // Goes through text, so the parser too has to keep all 64 bits.
  ASSERT_TRUE(FromJson(Json::parse(ToJsonText(INT64_MIN)), wide, "v"));
  EXPECT_EQ(wide, INT64_MIN);
}

TEST(JsonRecord, InvalidUtf8IsWrittenWithoutThrowing) {
  Profile p;
  // The bytes ff and fe never occur in UTF-8. What replaces them is left open; only the text
  // before them is checked.
  p.name = "bad \xff\xfe bytes";
  Profile read;
  ASSERT_TRUE(FromJsonText(ToJsonText(p), read, "Profile"));
  EXPECT_NE(read.name.find("bad "), std::string::npos);
}

}  // namespace
}  // namespace plat
