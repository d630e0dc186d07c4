/*
 * Exercises the array helpers on vectors, std::array, DynamicArray and pointers to a vector that
 * may be null. The searches take either a predicate or an element, and they differ in how they
 * treat empty handles and how they report a miss. Shuffles draw from the shared random source, so
 * the fixture installs a scripted one where exact draws matter and removes it after each test. The
 * remaining helpers either return a new list or change the one they are given.
 */
#include "framework/collections/array_extension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/collections/dynamic_array.h"
#include "platform/log/log.h"
#include "platform/random/random.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Derives from plat::Object so that a plat::Ref to it reads as empty once the slot is destroyed.
struct Slot : plat::Object {
  explicit Slot(int id_) : id(id_) {}
  int id;
};

struct Row {
  int type;
  int count;
};

class ArrayExtensionTest : public ::testing::Test {
 protected:
  // Replaces the current source with one that hands out `draws` in order. The returned reference
  // is good only while that source stays installed, because the local shared pointer ends with
  // this call.
  plat::ScriptedRandom& Script(std::vector<int32_t> draws) {
    auto source = std::make_shared<plat::ScriptedRandom>();
    for (int32_t d : draws) source->PushInt(d);
    plat::Random::SetSource(source);
    return *source;
  }
  void TearDown() override { plat::Random::SetSource(nullptr); }
};

TEST_F(ArrayExtensionTest, FindSkipsEmptyAndDestroyedEntriesWithoutAskingThePredicate) {
  auto a = std::make_unique<Slot>(1);
  auto gone = std::make_unique<Slot>(2);
  auto b = std::make_unique<Slot>(3);
  std::vector<plat::Ref<Slot>> slots{nullptr, gone.get(), a.get(), b.get()};
  // Destroyed after its handle was stored, so the list holds both a handle that was never set and
  // one that has died.
  gone.reset();

  int asked = 0;
  plat::Ref<Slot> found = ArrayExtension::Find(slots, [&](const plat::Ref<Slot>& s) {
    ++asked;
    return s->id == 3;
  });
  EXPECT_EQ(found, b.get());
  EXPECT_EQ(asked, 2);  // only the live entries, in order

  EXPECT_EQ(ArrayExtension::Find(slots, [](auto&) { return false; }), nullptr);
  const std::vector<plat::Ref<Slot>>* absent = nullptr;
  EXPECT_EQ(ArrayExtension::Find(absent, [](auto&) { return true; }), nullptr);

  // Raw pointers get the same null check; without it the predicate would read the id through a
  // null pointer.
  std::vector<Slot*> raw{nullptr, a.get()};
  EXPECT_EQ(ArrayExtension::Find(raw, [](const Slot* s) { return s->id == 1; }), a.get());
}

TEST_F(ArrayExtensionTest, FindOverValuesPointsAtTheElementSoItCanBeEdited) {
  std::vector<Row> rows{{0, 5}, {2, 1}, {2, 9}};
  // Two rows have type 2 and the first, {2, 1}, is returned. The pointer leads into the vector
  // itself, so it must not be kept across a change that reallocates the elements.
  Row* row = ArrayExtension::Find(rows, [](const Row& r) { return r.type == 2; });
  ASSERT_NE(row, nullptr);
  row->count = 0;
  EXPECT_EQ(rows[1].count, 0);
  EXPECT_EQ(ArrayExtension::Find(rows, [](const Row& r) { return r.type == 7; }), nullptr);

  // Capacity is 4 but only two cells are in use.
  DynamicArray<int> cells(4);
  cells.Add(3);
  cells.Add(8);
  const int* cell = ArrayExtension::Find(cells, [](int v) { return v > 5; });
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(*cell, 8);
}

TEST_F(ArrayExtensionTest, FindAllKeepsAnAbsentArrayApartFromAnEmptyResult) {
  auto a = std::make_unique<Slot>(1);
  auto b = std::make_unique<Slot>(2);
  auto c = std::make_unique<Slot>(3);
  std::vector<plat::Ref<Slot>> slots{a.get(), nullptr, b.get(), c.get()};
  b.reset();

  const std::vector<plat::Ref<Slot>>* absent = nullptr;
  EXPECT_EQ(ArrayExtension::FindAll(absent, [](auto&) { return true; }), std::nullopt);

  // Given a pointer, FindAll returns an optional: nullopt means there was no array, an empty list
  // means nothing matched. Given a reference, as below, it returns the list itself.
  auto none = ArrayExtension::FindAll(&slots, [](auto&) { return false; });
  ASSERT_TRUE(none.has_value());
  EXPECT_THAT(*none, IsEmpty());

  EXPECT_THAT(ArrayExtension::FindAll(slots, [](auto&) { return true; }), ElementsAre(a.get(), c.get()));
}

TEST_F(ArrayExtensionTest, FindIndexVariantsAndTheirMissValues) {
  auto a = std::make_unique<Slot>(1);
  std::vector<plat::Ref<Slot>> slots{nullptr, a.get()};
  int asked = 0;
  // Empty entries reach the predicate here.
  EXPECT_EQ(ArrayExtension::FindIndex(slots, [&](const plat::Ref<Slot>& s) { ++asked; return !s; }), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ArrayExtension::FindIndex(slots, [](auto&) { return false; }), -1);

  // This form takes an element instead of a predicate. The empty entry at 0 still counts as a
  // position, so the slot is found at 1.
  EXPECT_EQ(ArrayExtension::FindIndex(slots, plat::Ref<Slot>(a.get())), 1);
  EXPECT_TRUE(ArrayExtension::checkExist(slots, plat::Ref<Slot>(a.get())));
  Slot other(9);
  EXPECT_EQ(ArrayExtension::FindIndex(slots, plat::Ref<Slot>(&other)), -1);
  EXPECT_FALSE(ArrayExtension::checkExist(slots, plat::Ref<Slot>(&other)));

  const std::vector<std::string> names{"a", "b"};
  // The lower-case findIndex reports a miss as 0, where FindIndex gives -1, so the two can't be
  // swapped for each other.
  EXPECT_EQ(ArrayExtension::findIndex(names, "b"), 1);
  EXPECT_EQ(ArrayExtension::findIndex(names, "a"), 0);
  EXPECT_EQ(ArrayExtension::findIndex(names, "zz"), 0);  // a miss reads like a match at 0
}

TEST_F(ArrayExtensionTest, ShuffleSwapsFromTheEndWithEachDraw) {
  struct Case {
    std::vector<int32_t> draws;
    std::vector<int> expected;
  } cases[] = {
      // n = 4: swap(k=0, 3) -> 4 2 3 1; n = 3: swap(1, 2) -> 4 3 2 1; n = 2: swap(1, 1).
      {{0, 1, 1}, {4, 3, 2, 1}},
      // Each element drawn into the last free place keeps its own index: no change.
      {{3, 2, 1}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    plat::ScriptedRandom& random = Script(c.draws);
    std::vector<int> list{1, 2, 3, 4};
    ArrayExtension::Shuffle(list);
    EXPECT_EQ(list, c.expected);
    // Each step settles one place from the end, and the last remaining element needs no draw: n
    // elements take n - 1 draws, here 3.
    EXPECT_EQ(random.IntDraws(), 3);
  }
}

TEST_F(ArrayExtensionTest, ShuffleLeavesShortListsAloneAndNeverIndexesPastTheEnd) {
  // With no draws scripted, the count below shows that lists of zero or one element never ask for
  // any.
  plat::ScriptedRandom& random = Script({});
  std::vector<int> empty;
  std::array<int, 1> one{7};
  ArrayExtension::Shuffle(empty);
  ArrayExtension::Shuffle(one);
  EXPECT_EQ(one[0], 7);
  EXPECT_EQ(random.IntDraws(), 0);

  // 50 lies above the range for three elements and -3 below the range for two. Only the set of
  // elements is checked, so which place a bad draw ends up at is left open.
  Script({50, -3});
  std::vector<int> list{1, 2, 3};
  ArrayExtension::Shuffle(list);  // out-of-range draws are held inside the list
  EXPECT_THAT(list, ::testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(ArrayExtensionTest, ShuffleOfTwoSwapsAboutHalfTheTime) {
  // The fixed seed makes the run repeatable. The standard deviation over 2000 fair swaps is about
  // 22, so the margin of 100 is more than four of them.
  plat::Random::InitState(11);
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> pair{0, 1};
    ArrayExtension::Shuffle(pair);
    // The first element is 1 exactly when the pair was swapped, so the sum counts the swaps.
    swapped += pair[0];
  }
  EXPECT_NEAR(swapped, 1000, 100);
}

TEST(ArrayExtension, ClosestToPrefersTheFirstOnATieAndSurvivesExtremes) {
  // 4 and 6 are both 1 away from 5, and 4 comes first.
  EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int32_t>{10, 4, 6}, 5), 4);
  // INT32_MAX - INT32_MIN is 2^32 - 1, which would wrap to -1 in 32 bits and make the farthest
  // element look closest.
  EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int32_t>{INT32_MIN, INT32_MAX - 1}, INT32_MAX), INT32_MAX - 1);
  // INT32_MAX is the answer when no element wins.
  EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int32_t>{}, 3), INT32_MAX);
  // A difference of 2^31 - 1 or more never wins.
  EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int32_t>{INT32_MIN}, 0), INT32_MAX);
}

TEST(ArrayExtension, CopyingRemovalsRefuseAnElementThatIsNotThere) {
  const std::vector<int> source{1, 2, 3};
  // Both removals return a shortened copy. The source is const and is checked unchanged at the
  // end, even after the calls that throw.
  EXPECT_THAT(ArrayExtension::RemoveAt(source, 1), ElementsAre(1, 3));
  EXPECT_THAT(ArrayExtension::Remove(source, 3), ElementsAre(1, 2));
  EXPECT_THROW(ArrayExtension::RemoveAt(source, 3), std::invalid_argument);
  EXPECT_THROW(ArrayExtension::RemoveAt(source, -1), std::invalid_argument);
  EXPECT_THROW(ArrayExtension::Remove(source, 9), std::invalid_argument);
  EXPECT_THAT(source, ElementsAre(1, 2, 3));

  std::vector<int> grown{1};
  ArrayExtension::AddTo(5, grown);
  EXPECT_THAT(grown, ElementsAre(1, 5));
}

TEST(ArrayExtension, ListFilters) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6};
  auto even = [](int v) { return v % 2 == 0; };
  // A quantity of 2 stops at the second match, while 0 means no limit.
  EXPECT_THAT(ArrayExtension::FindQuantity(list, 2, even), ElementsAre(2, 4));
  EXPECT_THAT(ArrayExtension::FindQuantity(list, 0, even), ElementsAre(2, 4, 6));

  auto isFive = [](int v) { return v == 5; };
  // The search starts at index 1, takes 2 and 4, and stops at 5, so the 6 behind it is not
  // reached.
  EXPECT_THAT(ArrayExtension::FindAllUntil(list, 1, even, isFive), ElementsAre(2, 4));
  EXPECT_THAT(ArrayExtension::FindAllUntil(list, 9, even, isFive), IsEmpty());
  // Opened just before the negative start, so the single line counted belongs to that call.
  plat::LogCapture log;
  EXPECT_THAT(ArrayExtension::FindAllUntil(list, -1, even, isFive), IsEmpty());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ArrayExtension, AddFromListSkipsPresentElementsOnlyWhenAsked) {
  std::vector<int> list{1, 2};
  const std::vector<int> another{2, 3, 3};
  std::vector<int> heard;
  // Presence is tested against the list as it grows: 2 is already there, the first 3 is added and
  // reported, and the second 3 then counts as present.
  ArrayExtension::addFromList<int>(list, another, [&](const int& v) { heard.push_back(v); }, true);
  EXPECT_THAT(list, ElementsAre(1, 2, 3));
  EXPECT_THAT(heard, ElementsAre(3));

  // The callback may be null. With the flag off, each element is appended, repeats included.
  ArrayExtension::addFromList<int>(list, another, nullptr, false);
  EXPECT_THAT(list, ElementsAre(1, 2, 3, 2, 3, 3));
}

}  // namespace
