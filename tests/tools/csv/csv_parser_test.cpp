/*
 * Checks the CSV reader at its three levels: splitting text into rows and cells, filling one
 * record per row by header name, and filling a single record from key and value columns. The
 * record types declared first list their fields through a Fields method, which the parser calls
 * with a visitor. Failures come back as a result that holds the row, column and message, so the
 * tests compare places as well as texts. A last test feeds damaged sheets to both record readers.
 */
#include "tools/csv/csv_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/log/log.h"

namespace sheet {

enum class Tier : int32_t { Bronze = 0, Silver = 1, Gold = 2 };
// The unused Tier argument only selects the overload for this enumeration, which the parser finds
// through the argument's namespace. The table is static because the returned span does not own it.
inline std::span<const std::pair<std::string_view, Tier>> CsvEnumMembers(Tier) {
  static constexpr std::pair<std::string_view, Tier> kMembers[] = {
      {"Bronze", Tier::Bronze}, {"Silver", Tier::Silver}, {"Gold", Tier::Gold}};
  return kMembers;
}

// One field for each kind of cell the parser converts. The defaults "none" and -1 differ from an
// empty or zero cell, so a field that was never filled can be told apart.
struct Row {
  std::string name = "none";
  int32_t levelindex = -1;
  int16_t small = 0;
  int64_t big = 0;
  uint8_t byte = 0;
  float weight = 0;
  double ratio = 0;
  bool unlocked = false;
  Tier tier = Tier::Bronze;
  std::vector<int32_t> levels;
  std::vector<std::string> tags;
  // Each call passes the name to match against the headers and a reference to fill, and returns
  // something callable again, which allows the chain. The same name is what an error reports as
  // its field.
  void Fields(auto& f) {
    f("name", name)("levelindex", levelindex)("small", small)("big", big)("byte", byte)("weight", weight)(
        "ratio", ratio)("unlocked", unlocked)("tier", tier)("levels", levels)("tags", tags);
  }
};

// Three names that differ only in case, to show which of them one header fills.
struct Camel {
  int32_t levelIndex = 0;
  int32_t levelindex = 0;
  int32_t LevelIndex = 0;
  void Fields(auto& f) { f("levelIndex", levelIndex)("levelindex", levelindex)("LevelIndex", LevelIndex); }
};

// The defaults matter here: a key that is missing from the sheet leaves its field as it was.
struct Settings {
  std::string title;
  int32_t lives = 3;
  float speed = 1;
  void Fields(auto& f) { f("title", title)("lives", lives)("speed", speed); }
};

}  // namespace sheet

namespace {

using ::testing::ElementsAre;
using Cells = std::vector<std::string>;

struct TokenizerCase {
  std::string name;
  std::string text;
  CsvRows rows;
};

class CsvTokenizer : public ::testing::TestWithParam<TokenizerCase> {};

// A whole-table comparison, so an extra empty row or cell fails as surely as a wrong text.
TEST_P(CsvTokenizer, SplitsRowsAndCells) { EXPECT_EQ(CSVParser::ParseCSV(GetParam().text), GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTokenizer,
    ::testing::Values(
        TokenizerCase{"CrLfRows", "a,b\r\nc,d\r\n\r\n", {{"a", "b"}, {"c", "d"}}},
        TokenizerCase{"QuotedComma", "\"x, y\",z\n", {{"x, y", "z"}}},
        TokenizerCase{"DoubledQuotes", "\"say \"\"hi\"\" \"\"now\"\"\"", {{"say \"hi\" \"now\""}}},
        TokenizerCase{"BackslashEscapes", "\"a\\\"b\",\"c\\nd\"", {{"a\"b", "c\nd"}}},
        TokenizerCase{"BackslashOutsideQuotes", "a\\nb", {{"a\\nb"}}},
        TokenizerCase{"EmptyMiddleCell", "a,,b", {{"a", "", "b"}}},
        TokenizerCase{"EmptyLastCellDropped", "a,b,\nc", {{"a", "b"}, {"c"}}},
        TokenizerCase{"UnclosedQuoteTakesTheRest", "a,\"b\nc,d", {{"a", "b\nc,d"}}},
        TokenizerCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFid,v", {{"id", "v"}}},
        TokenizerCase{"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

// With another separator the comma is ordinary text and needs no quotes.
TEST(CsvSeparator, AnyCharacter) {
  EXPECT_EQ(CSVParser::ParseCSV("a;b,c\n", ';'), (CsvRows{{"a", "b,c"}}));
}

// "Level Index" reaches the field levelindex once its space and capitals are gone. A tier may be
// given by name or by number, so 1 in the second row is Silver, and the rows may stop short of the
// last columns.
TEST(CsvTableSheet, MatchesHeadersExactlyOrNormalised) {
  const auto result = CSVParser::Deserialize<sheet::Row>(
      "name,Level Index,unlocked,tier,levels,tags\n"
      "first,12,TRUE,Gold,\"1,2,3\",\"a,,b\"\n"
      "second,3.5,false,1\n"
      "third,2.5\n");
  ASSERT_TRUE(result) << result.error().ToString();
  const auto& rows = result.value();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "first");
  EXPECT_EQ(rows[0].levelindex, 12);
  EXPECT_TRUE(rows[0].unlocked);
  EXPECT_EQ(rows[0].tier, sheet::Tier::Gold);
  EXPECT_THAT(rows[0].levels, ElementsAre(1, 2, 3));
  EXPECT_THAT(rows[0].tags, ElementsAre("a", "", "b"));
  // Halves go to the even neighbour: 3.5 becomes 4 here, and 2.5 in the third row becomes 2.
  EXPECT_EQ(rows[1].levelindex, 4);
  EXPECT_EQ(rows[1].tier, sheet::Tier::Silver);
  EXPECT_EQ(rows[2].levelindex, 2);
  // A row that does not reach a column keeps the field's default.
  EXPECT_FALSE(rows[2].unlocked);
  EXPECT_TRUE(rows[2].levels.empty());
}

// The header levelIndex fills the field of that spelling and also levelindex, its lower-case form.
// LevelIndex is neither, so it keeps 0.
TEST(CsvTableSheet, CamelCaseHeaderMatchesOnlyItsSpellingOrItsLowerCase) {
  const auto result = CSVParser::Deserialize<sheet::Camel>("levelIndex\n7\n");
  ASSERT_TRUE(result);
  EXPECT_EQ(result.value()[0].levelIndex, 7);
  EXPECT_EQ(result.value()[0].levelindex, 7);
  EXPECT_EQ(result.value()[0].LevelIndex, 0);
}

TEST(CsvTableSheet, RoundsFractionsHalfToEvenIntoSignedIntegers) {
  struct Case {
    std::string cell;
    int32_t expected;
  };
  for (const Case& c : {Case{"3.5", 4}, Case{"2.5", 2}, Case{"7", 7}, Case{"-2.5", -2}, Case{"-3.5", -4},
                        Case{" 0.49 ", 0}}) {
    // The same cell goes into 32, 16 and 64 bits at once, so all three widths must round alike.
    const auto result = CSVParser::Deserialize<sheet::Row>("levelindex,small,big\n" + c.cell + "," + c.cell + "," +
                                                           c.cell + "\n");
    ASSERT_TRUE(result) << c.cell << ": " << result.error().ToString();
    EXPECT_EQ(result.value()[0].levelindex, c.expected) << c.cell;
    EXPECT_EQ(result.value()[0].small, c.expected) << c.cell;
    EXPECT_EQ(result.value()[0].big, c.expected) << c.cell;
  }
}

TEST(CsvTableSheet, NumbersIgnoreTheProcessLocale) {
  // A leading plus sign and an exponent are accepted: +0.5e1 is 0.5 times 10, which is 5.
  const auto result = CSVParser::Deserialize<sheet::Row>("weight,ratio\n1.25,+0.5e1\n");
  ASSERT_TRUE(result);
  EXPECT_FLOAT_EQ(result.value()[0].weight, 1.25f);
  EXPECT_DOUBLE_EQ(result.value()[0].ratio, 5.0);
}

// Rows and columns count from 1 with the header as row 1, so the first data row is 2. Both are 0
// when the error has no place in the sheet.
struct ErrorCase {
  std::string name;
  std::string text;
  size_t row, column;
  std::string field;
  std::string message_part;
};

class CsvTableSheetError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CsvTableSheetError, NamesRowColumnAndField) {
  const auto result = CSVParser::Deserialize<sheet::Row>(GetParam().text);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().row, GetParam().row);
  EXPECT_EQ(result.error().column, GetParam().column);
  EXPECT_EQ(result.error().field, GetParam().field);
  EXPECT_THAT(result.error().message, ::testing::HasSubstr(GetParam().message_part));
}

// A fraction is rounded for signed fields but refused for unsigned ones, as 1.5 for a byte shows.
// The range is checked as well for a rounded value: 40000.5 becomes 40000, above the 32767 that
// int16 holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTableSheetError,
    ::testing::Values(ErrorCase{"EmptyText", "", 0, 0, "", "no header row"},
                      ErrorCase{"RepeatedHeader", "name,big,name\n", 1, 3, "", "repeats"},
                      ErrorCase{"HeaderEqualsEarlierNormalised", "Level Index,levelindex\n", 1, 2, "", "repeats"},
                      ErrorCase{"LetterInNumber", "name,big\nok,12\nbad,1x\n", 3, 2, "big", "\"1x\" to int64"},
                      ErrorCase{"NoSuchMember", "tier\nPlatinum\n", 2, 1, "tier", "enumeration"},
                      ErrorCase{"OutOfRange", "byte\n256\n", 2, 1, "byte", "uint8"},
                      ErrorCase{"FractionForUnsigned", "byte\n1.5\n", 2, 1, "byte", "uint8"},
                      ErrorCase{"NoDoubleHoldsIt", "ratio\n1e999\n", 2, 1, "ratio", "double"},
                      ErrorCase{"RoundedOutOfRange", "small\n40000.5\n", 2, 1, "small", "int16"},
                      ErrorCase{"BadArrayElement", "levels\n\"1,x\"\n", 2, 1, "levels", "\"x\""},
                      ErrorCase{"NotABool", "unlocked\nyes\n", 2, 1, "unlocked", "bool"}),
    [](const auto& info) { return info.param.name; });

// The spaces after "title" are trimmed before matching, and the row with an empty key is passed
// over without an error. Only speed has no row, so it keeps 1 and causes the single log line.
TEST(CsvKeyValueSheet, FillsFieldsByTrimmedKeysAndLogsMissingOnes) {
  plat::LogCapture log;
  const auto result = CSVParser::DeserializeIdValue<sheet::Settings>("key,value\ntitle   ,Cafe\nlives,5\n,ignored\n");
  ASSERT_TRUE(result) << result.error().ToString();
  EXPECT_EQ(result.value().title, "Cafe");
  EXPECT_EQ(result.value().lives, 5);
  EXPECT_FLOAT_EQ(result.value().speed, 1);
  EXPECT_TRUE(log.Contains("Miss speed"));
  EXPECT_EQ(log.Count("Miss"), 1u);
}

// The key and value columns are arguments that count from 0, unlike the columns in errors. Here
// the keys stand in column 1 and the values in column 2, and repeated headers are accepted because
// this reader matches keys instead.
TEST(CsvKeyValueSheet, OtherColumns) {
  const auto result = CSVParser::DeserializeIdValue<sheet::Settings>("h,h,h\nx,lives,9\n", 1, 2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result.value().lives, 9);
}

// A repeated key is reported at its second row. The row "short" has one cell while the keys are in
// column index 1, so the error names column 2, counted from 1.
TEST(CsvKeyValueSheet, Errors) {
  struct Case {
    std::string text;
    int id_col;
    size_t row, column;
    std::string message_part;
  };
  for (const Case& c : {Case{"k,v\nlives,1\nlives,2\n", 0, 3, 1, "repeats"},
                        Case{"k,v\nlives,1\nshort\n", 1, 3, 2, "key column"},
                        Case{"k,v\nlives,many\n", 0, 2, 2, "int32"}, Case{"k,v\n", -1, 0, 0, "negative"}}) {
    // The value column is the one of the first two that the key column does not take. With a key
    // column of -1 it is 1, so the negative index alone causes the error.
    const auto result = CSVParser::DeserializeIdValue<sheet::Settings>(c.text, c.id_col, c.id_col == 1 ? 0 : 1);
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(result.error().row, c.row) << c.text;
    EXPECT_EQ(result.error().column, c.column) << c.text;
    EXPECT_THAT(result.error().message, ::testing::HasSubstr(c.message_part)) << c.text;
  }
}

// Random, truncated and mutated sheets: an error or records, never a crash
// (the sanitizer build watches memory and undefined behaviour).
TEST(CsvFuzz, RandomAndTruncatedSheetsGiveAnErrorOrRecords) {
  plat::LogCapture quiet;
  const std::string seed_sheet =
      "name,Level Index,small,big,byte,weight,ratio,unlocked,tier,levels,tags\r\n"
      "\"a,b\",3.5,-2.5,9223372036854775807,255,1e38,1e308,true,Gold,\"1,2\",\"x\"\"y\"\n";
  // Mostly characters that steer the parser, such as separators, quotes, line ends, signs and the
  // bytes of a byte order mark, so that random edits hit its branches often.
  const std::string alphabet = ",\"\\\r\n.-+e0123456789abcGoldtrue \xEF\xBB\xBF";
  // The fixed seed makes the same sheets on each run, so a failing round can be repeated.
  std::mt19937 random(28);
  for (int round = 0; round < 3000; ++round) {
    // The added 1 lets the cut fall anywhere from an empty text to the whole sheet.
    std::string text = seed_sheet.substr(0, random() % (seed_sheet.size() + 1));
    const int mutations = static_cast<int>(random() % 6);
    // The test for an empty text also guards the remainder, which would otherwise divide by zero.
    for (int m = 0; m < mutations && !text.empty(); ++m) text[random() % text.size()] = alphabet[random() % alphabet.size()];
    for (int extra = static_cast<int>(random() % 20); extra > 0; --extra) text.push_back(alphabet[random() % alphabet.size()]);
    const auto table = CSVParser::Deserialize<sheet::Row>(text);
    if (!table) {
      EXPECT_FALSE(table.error().ToString().empty());
    }
    // Columns 0 to 2 are drawn independently, so the key and value column may be the same or lie
    // beyond the end of a row.
    const auto settings = CSVParser::DeserializeIdValue<sheet::Settings>(text, static_cast<int>(random() % 3),
                                                                         static_cast<int>(random() % 3));
    if (!settings) {
      EXPECT_FALSE(settings.error().message.empty());
    }
  }
}

}  // namespace
