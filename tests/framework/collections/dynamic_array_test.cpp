/*
 * Pins down an array whose capacity is fixed at construction: additions that don't fit are
 * dropped, and a removal fills the hole with the last element, so order isn't kept. A bad index is
 * printed when removing but throws when reading or writing. Filled builds an array through
 * AddRange and Contents copies out the part in use, so most checks compare plain vectors. The last
 * test repeats the main operations with scene handles, grid coordinates and int32.
 */
#include "framework/collections/dynamic_array.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies from begin to end, which covers only the elements in use and not the spare capacity.
template <typename T>
std::vector<T> Contents(const DynamicArray<T>& array) {
  return {array.begin(), array.end()};
}

// Values beyond `capacity` would be dropped by AddRange without an error.
DynamicArray<int> Filled(int capacity, std::vector<int> values) {
  DynamicArray<int> array(capacity);
  array.AddRange(std::span<const int>(values));
  return array;
}

// Runs `action` and returns what it wrote to standard output.
template <typename Action>
std::string StdoutOf(Action action) {
  // GoogleTest allows one stdout capture at a time, so `action` must neither throw nor start its
  // own: the capture would stay open.
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

TEST(DynamicArray, AdditionsBeyondCapacityAreDropped) {
  DynamicArray<int> array(3);
  for (int v : {1, 2, 3, 4}) array.Add(v);
  EXPECT_THAT(Contents(array), ElementsAre(1, 2, 3));
  EXPECT_EQ(array.Count(), 3);

  DynamicArray<int> other = Filled(2, {7, 8});
  DynamicArray<int> small = Filled(3, {5});
  // The first call takes the count from 1 to 3, which is full; the second finds no room and
  // changes nothing.
  small.AddRange(other);
  small.AddRange(other);
  EXPECT_THAT(Contents(small), ElementsAre(5, 7, 8));
}

TEST(DynamicArray, AddingAnArrayToItselfCopiesItOnce) {
  DynamicArray<int> array = Filled(10, {1, 2});
  // Source and target are the same array, so the number to copy has to be settled first. A loop
  // that followed the growing count would run on until all 10 places were full.
  array.AddRange(array);
  EXPECT_THAT(Contents(array), ElementsAre(1, 2, 1, 2));
}

TEST(DynamicArray, RemoveAtMovesTheLastElementIntoTheHole) {
  DynamicArray<int> array = Filled(4, {1, 2, 3, 4});
  array.RemoveAt(0);
  EXPECT_THAT(Contents(array), ElementsAre(4, 2, 3));
  // Index 2 is now the last element, so it is dropped and nothing moves.
  array.RemoveAt(2);
  EXPECT_THAT(Contents(array), ElementsAre(4, 2));
}

TEST(DynamicArray, FreedSlotsAreClearedSoTheyReleaseWhatTheyHeld) {
  auto held = std::make_shared<int>(1);
  DynamicArray<std::shared_ptr<int>> array(3);
  array.Add(std::make_shared<int>(0));
  array.Add(held);
  array.RemoveAt(0);  // `held` moves into slot 0, slot 1 is vacated
  // The two owners are the local `held` and slot 0. A leftover copy in slot 1 would make it 3.
  EXPECT_EQ(held.use_count(), 2);
  array.Clear();
  EXPECT_EQ(held.use_count(), 1);
}

TEST(DynamicArray, BadIndexOnRemovalIsPrintedAndChangesNothing) {
  DynamicArray<int> array = Filled(4, {1, 2});
  // 5 is beyond the capacity, 2 is the first place not in use, and -1 is below the start.
  for (int index : {5, 2, -1}) {
    EXPECT_EQ(StdoutOf([&] { array.RemoveAt(index); }), "Chỉ số không hợp lệ.\n") << index;
    EXPECT_THAT(Contents(array), ElementsAre(1, 2));
  }
  // Removing a value that isn't there is no error, so nothing is printed.
  EXPECT_EQ(StdoutOf([&] { array.Remove(9); }), "");
  EXPECT_THAT(Contents(array), ElementsAre(1, 2));
}

TEST(DynamicArray, BadIndexOnReadOrWriteThrowsWithTheInvalidIndexText) {
  DynamicArray<int> array = Filled(4, {1, 2});
  const DynamicArray<int>& view = array;
  for (int index : {2, 3, -1}) {  // 2 and 3 exist in storage but are not in use
    // Caught by hand because the text is checked as well. Reading through `view` picks the const
    // operator, and the write below the other one.
    try {
      (void)view[index];
      ADD_FAILURE() << "read at " << index << " did not throw";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Chỉ số không hợp lệ.");
    }
    EXPECT_THROW(array[index] = 7, std::out_of_range);
  }
  array[1] = 9;
  EXPECT_THAT(Contents(array), ElementsAre(1, 9));
  EXPECT_EQ(array.Count(), 2);
}

TEST(DynamicArray, RemoveAllTestsEveryElementOnce) {
  DynamicArray<int> array = Filled(4, {2, 4, 5, 6});
  int tests = 0;
  array.RemoveAll([&](int v) { ++tests; return v % 2 == 0; });
  EXPECT_THAT(Contents(array), ElementsAre(5));
  // Removals move elements about, yet each must be tested once: one skipped could leave an even
  // number behind, and one tested twice would raise the count above 4.
  EXPECT_EQ(tests, 4);
}

TEST(DynamicArray, LookupsUseTheElementsEquality) {
  struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
  };
  DynamicArray<Cell> cells(4);
  cells.Add({1, 2});
  cells.Add({3, 4});
  cells.Add({1, 2});
  EXPECT_EQ(cells.IndexOf({1, 2}), 0);
  EXPECT_EQ(cells.IndexOf({2, 1}), -1);
  EXPECT_TRUE(cells.Contains({3, 4}));
  // Only the first match goes. The second {1, 2} was last, so it lands in slot 0 and is still
  // there.
  cells.Remove({1, 2});
  EXPECT_EQ(cells.Count(), 2);
  EXPECT_EQ(cells[0], (Cell{1, 2}));  // the last one moved into the hole
}

TEST(DynamicArray, ClearKeepsTheCapacityAndReusesSlotsFromZero) {
  DynamicArray<int> array = Filled(3, {1, 2, 3});
  array.Clear();
  EXPECT_THAT(Contents(array), IsEmpty());
  // Capacity is 3, so the 10 is dropped again as it would be in a new array.
  for (int v : {7, 8, 9, 10}) array.Add(v);
  EXPECT_THAT(Contents(array), ElementsAre(7, 8, 9));
  EXPECT_EQ(array.Capacity(), 3);
}

TEST(DynamicArray, NegativeCapacityFailsAtConstruction) {
  EXPECT_THROW(DynamicArray<int>(-1), std::length_error);
  // Zero is a valid capacity: such an array can be built and drops whatever is added.
  DynamicArray<int> none(0);
  none.Add(1);
  EXPECT_EQ(none.Count(), 0);
}

TEST(DynamicArray, CopiesAreIndependentAndMovesLeaveTheSourceEmpty) {
  DynamicArray<int> source = Filled(3, {1, 2});
  DynamicArray<int> copy = source;
  // Fits only because the copy took over the capacity of 3 and not just the two elements.
  copy.Add(3);
  EXPECT_THAT(Contents(source), ElementsAre(1, 2));
  EXPECT_EQ(copy.Capacity(), 3);

  DynamicArray<int> moved = std::move(source);
  EXPECT_THAT(Contents(moved), ElementsAre(1, 2));
  EXPECT_EQ(source.Count(), 0);  // NOLINT(bugprone-use-after-move)
  // A moved-from array has given up its storage, so it drops additions like one of capacity 0.
  source.Add(1);
  EXPECT_EQ(source.Count(), 0);
}

}  // namespace

namespace {

// The element types the tray board keeps: handles to scene objects and
// components, grid coordinates and int32.
TEST(DynamicArray, HandlesAndCoordinatesCompareAsValuesEvenWhenDead) {
  plat::World world;
  plat::GameObject* a = world.CreateGameObject("A");
  plat::GameObject* b = world.CreateGameObject("B");
  DynamicArray<plat::Ref<plat::GameObject>> objects(3);
  objects.Add({});  // an empty handle
  objects.Add(a);
  objects.Add(b);
  // Taken while b is alive, so it can still be looked up after the object is gone.
  const plat::Ref<plat::GameObject> deadB = b;
  world.DestroyImmediate(b);
  EXPECT_EQ(objects.IndexOf(deadB), 2) << "a dead handle still equals itself";
  EXPECT_EQ(objects.IndexOf(plat::Ref<plat::GameObject>(a)), 1);
  // An empty handle matches only the empty entry at 0 and isn't confused with the dead one at 2.
  EXPECT_EQ(objects.IndexOf({}), 0);
  objects.Remove({});
  EXPECT_EQ(objects.Count(), 2);
  EXPECT_EQ(objects[0], deadB) << "the last one moved into the hole";
  // Both empty and dead handles test false, so b's entry goes and a's stays.
  objects.RemoveAll([](const plat::Ref<plat::GameObject>& ref) { return !ref; });
  EXPECT_EQ(objects.Count(), 1);

  DynamicArray<plat::Ref<plat::Transform>> transforms(2);
  transforms.Add(&a->transform());
  EXPECT_TRUE(transforms.Contains(&a->transform()));

  DynamicArray<plat::Vec2Int> cells(4);
  // The temporary vector lives only until the end of this statement, so AddRange has to copy the
  // cells and not keep the span.
  cells.AddRange(std::span<const plat::Vec2Int>(std::vector<plat::Vec2Int>{{1, 2}, {2, 1}, {1, 2}}));
  EXPECT_EQ(cells.IndexOf({2, 1}), 1);
  cells.RemoveAt(0);
  EXPECT_EQ(cells[0], (plat::Vec2Int{1, 2}));
  cells.Clear();
  cells.Add({5, 5});
  EXPECT_EQ(cells[0], (plat::Vec2Int{5, 5}));

  DynamicArray<int32_t> types(6);
  for (int32_t t : {3, 1, 3}) if (!types.Contains(t)) types.Add(t);
  EXPECT_EQ(Contents(types), (std::vector<int32_t>{3, 1}));
}

}  // namespace
