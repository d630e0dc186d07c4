/*
 * Holds the decor catalogue to its rules, both as shipped and as small JSON texts with one thing
 * wrong in each. The checking functions return a list of errors, empty when the data is accepted,
 * while LoadDecorCatalogue returns items and turns to a built-in set when the folder gives none.
 * The refusal cases share one text builder, so they differ only in the item under test.
 */
#include "sibling_game/decor/decor_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"

namespace {

using namespace Qorv::Tazzle;

// One item of every category after `first`, the item under test.
std::string Document(const std::string& first) {
  // The four fixed items leave Window as the one category without an item. A `first` of another
  // category is therefore refused for the missing Window, and one with the id "c" repeats the
  // chair's.
  return R"({"items": [)" + first + R"(,
    {"id": "c", "category": "Chair"}, {"id": "t", "category": "Table"},
    {"id": "k", "category": "Counter"}, {"id": "b", "category": "Cabinet"}]})";
}

TEST(DecorCatalogue, TheShippedCatalogueIsAcceptedAndOffersAPaidItemAtThreeStarsPerCategory) {
  const auto errors = CheckDecorCatalogueFile(TAZZLE_SOURCE_DIR "/data");
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  DecorItemContainer catalogue;
  catalogue.items = LoadDecorCatalogue(TAZZLE_SOURCE_DIR "/data");
  for (auto category : Qorv::Loftra::kCategoryDecorates) {
    const auto list = catalogue.ItemsOf(category);
    // Ends the test before the indexing below could run past a short list.
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0]->price, 0);
    EXPECT_EQ(list[1]->price, 3);
    EXPECT_LE(list[1]->levelUnlock, 3);
  }
}

TEST(DecorCatalogue, EachRefusalIsNamed) {
  struct Case {
    const char* name;
    std::string text;
    const char* fragment;
  };
  const Case cases[] = {
      {"an empty id", Document(R"({"id": "", "category": "Window"})"), "\"id\""},
      {"a repeated id", Document(R"({"id": "c", "category": "Window"})"), "repeated"},
      {"an unknown category", Document(R"({"id": "w", "category": "Sofa"})"), "\"category\""},
      {"a negative price", Document(R"({"id": "w", "category": "Window", "price": -1})"), "\"price\""},
      {"a negative level", Document(R"({"id": "w", "category": "Window", "levelUnlock": -3})"), "\"levelUnlock\""},
      {"a price no int32 holds", Document(R"({"id": "w", "category": "Window", "price": 1e300})"), "\"price\""},
      {"a category without an item", Document(R"({"id": "w", "category": "Chair"})"), "Window"},
      {"not JSON", "{\"items\": [", "not JSON"},
      {"no list", R"({"items": 3})", "\"items\""},
  };
  for (const Case& c : cases) {
    plat::LogCapture quiet;
    // Only the first error is searched for the fragment, so it has to name the faulty field or
    // category.
    const auto errors = CheckDecorCatalogue(c.text);
    ASSERT_FALSE(errors.empty()) << c.name;
    EXPECT_NE(errors.front().find(c.fragment), std::string::npos) << c.name << ": " << errors.front();
  }
  // The same text with a sound first item is accepted, which shows that the refusals above come
  // from the changed item and not from the rest.
  EXPECT_TRUE(CheckDecorCatalogue(Document(R"({"id": "w", "category": "Window"})")).empty());
}

TEST(DecorCatalogue, RefusedDataFallsBackToOneFreeItemPerCategory) {
  plat::LogCapture log;
  const auto items = LoadDecorCatalogue("/nonexistent-decor-folder");
  ASSERT_EQ(items.size(), 5u);
  for (const ItemDecor& item : items) EXPECT_EQ(item.price, 0);
  EXPECT_TRUE(log.Contains("built-in catalogue"));
}

}  // namespace
