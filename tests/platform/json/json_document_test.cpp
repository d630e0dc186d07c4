/*
 * Checks reading JSON without a record type, through views indexed by key or position. A step that
 * leads nowhere gives an empty view and not an error, so a long chain needs just one fallback, at
 * its end. Parts of a document can also be read into typed records, and text that does not parse
 * gives a null document that answers in the same way.
 */
#include "platform/json/json_document.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace plat {
namespace {

struct Row {
  int32_t level = 0;
  int32_t newLayout = 0;
  void Fields(auto& f) { f("level", level)("newLayout", newLayout); }
};

TEST(JsonDocument, WalkingOffTheDocumentGivesFallbacksNotExceptions) {
  const JsonDocument doc = JsonDocument::Parse(
      R"({"rows": [{"level": 3, "newLayout": 1}, {"level": "4"}], "name": "cfg", "ratio": 2, "on": true})", "config");
  const JsonView root = doc.Root();

  EXPECT_EQ(root["rows"].Size(), 2u);
  EXPECT_EQ(root["rows"][0]["level"].Get(0), 3);
  EXPECT_EQ(root["rows"][1]["level"].Get(-1), -1);  // a string, not a number
  EXPECT_EQ(root["rows"][7]["level"].Get(-1), -1);
  // Each further step from a missing key stays missing, and the 9 given at the end comes back.
  EXPECT_EQ(root["missing"]["deeper"][0].Get(9), 9);
  EXPECT_EQ(root["name"][0].GetString("x"), "x");
  EXPECT_EQ(root["name"]["key"].Size(), 0u);
  EXPECT_EQ(root["name"].GetString(), "cfg");
  // A whole number in the text may be read as a float.
  EXPECT_FLOAT_EQ(root["ratio"].Get(0.0f), 2.0f);
  EXPECT_TRUE(root["on"].Get(false));
  EXPECT_TRUE(root["missing"].IsNull());
  EXPECT_TRUE(root["rows"].Elements()[1].IsObject());
  EXPECT_TRUE(root["name"].Elements().empty());
  // Keys come in document order, not sorted.
  EXPECT_EQ(root.Keys(), (std::vector<std::string_view>{"rows", "name", "ratio", "on"}));
}

TEST(JsonDocument, ReadsRecordsOutOfAnUntypedDocument) {
  const JsonDocument doc = JsonDocument::Parse(R"([{"level": 2, "newLayout": 1}, {"level": 5}])", "levelconfig");
  const auto rows = doc.Root().Get(std::vector<Row>{});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].newLayout, 1);
  EXPECT_EQ(rows[1].level, 5);
  EXPECT_EQ(rows[1].newLayout, 0);
  // The first element is an object, not a list, so the empty fallback is returned.
  EXPECT_TRUE(doc.Root()[0].Get(std::vector<Row>{}).empty());
}

TEST(JsonDocument, TextThatIsNotJsonGivesANullDocumentAndOneLogLine) {
  LogCapture log;
  // The text breaks off inside the array; nothing of the part before it is kept.
  const JsonDocument doc = JsonDocument::Parse("{\"rows\": [1, 2", "levelconfig.json");
  EXPECT_TRUE(doc.IsNull());
  EXPECT_EQ(doc.Root()["rows"][0].Get(5), 5);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("levelconfig.json"));
}

}  // namespace
}  // namespace plat
