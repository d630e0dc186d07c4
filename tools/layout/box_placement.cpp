/*
 * Lays boxes along the four sides of a rectangle, starting at startPos and going right, forward,
 * left and back. PlaceBoxes gathers the usable boxes in sortBox and carries one cursor from side
 * to side. For each side FillSide lists the length combinations, picks one the remaining boxes can
 * fill, and removes each box from sortBox as it is placed. The first side that cannot be filled
 * ends the run, and boxes placed before it stay where they are.
 */
#include "tools/layout/box_placement.h"

#include "board/elements/box_coffee_behavior.h"
#include "framework/collections/array_extension.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scene_graph.h"
#include "tools/layout/box_shape.h"

namespace {

constexpr const char* kCommand = "BoxPlacement";

// Integer division: 6 places make 3 units, and an odd count rounds down.
int32_t LengthUnits(const Qorv::Tazzle::BoxCoffeeBehavior& box) { return box.Capacity() / 2; }

}  // namespace

void BoxPlacement::PlaceBoxes() {
  sortBox.clear();
  for (const auto& ref : boxSizes) {
    // The shape is read only as a filter: a box that passes has a collider, which the unchecked
    // GetComponent calls below rely on.
    if (Qorv::Tazzle::BoxCoffeeBehavior* box = ref.Get(); box && ReadBoxShape(&box->gameObject(), kCommand)) {
      sortBox.push_back(ref);
    }
  }
  if (sortBox.empty()) {
    plat::Log::Warning(std::string(kCommand) + ": " + gameObject().name() + " has no box to lay out");
    return;
  }
  // Read before the first FillSide, which removes boxes from sortBox.
  const float half = sortBox[0]->GetComponent<plat::BoxCollider>()->size().z / 2;
  plat::Vec3 cursor(startPos.x, 0, startPos.z);
  if (!FillSide(rectangleWidth, plat::Vec3::Right(), cursor)) return;
  // The cursor runs along the centre line of a row. Half a depth back in x makes the new side
  // flush with the end of the first, and half a depth up in z starts it at that row's inner edge.
  // The 2 units taken off the height stand for the depth of the row already there; the last side
  // gives up 4, for two rows.
  cursor = {cursor.x - half, 0, cursor.z + half};
  if (!FillSide(rectangleHeight - 2, plat::Vec3::Forward(), cursor)) return;
  cursor = {cursor.x - half, 0, cursor.z - half};
  if (!FillSide(rectangleWidth - 2, plat::Vec3::Left(), cursor)) return;
  cursor = {startPos.x + half, 0, cursor.z - half};
  FillSide(rectangleHeight - 4, plat::Vec3::Back(), cursor);
}

bool BoxPlacement::FillSide(int32_t target, plat::Vec3 dir, plat::Vec3& cursor) {
  auto combinations = FindCombinations({2, 3, 5}, target);
  // PickGroup takes the first combination that can be filled, so the shuffle is what makes the
  // choice random.
  ArrayExtension::Shuffle(combinations);
  const int32_t pick = PickGroup(combinations);
  if (pick < 0) return false;
  for (const int32_t length : combinations[static_cast<size_t>(pick)]) {
    const int32_t k = FindBoxOfLength(length);
    if (k < 0) return false;  // PickGroup matched every length, so this does not happen
    const float boxLength = sortBox[static_cast<size_t>(k)]->GetComponent<plat::BoxCollider>()->size().x;
    PlaceBox(cursor, boxLength, dir, static_cast<size_t>(k));
    // Erased only after PlaceBox has used the index; this also keeps the next search from finding
    // the same box.
    sortBox.erase(sortBox.begin() + k);
    cursor += dir * boxLength;
  }
  return true;
}

std::vector<std::vector<int32_t>> BoxPlacement::FindCombinations(const std::vector<int32_t>& numbers,
                                                                 int32_t targetSum) {
  std::vector<std::vector<int32_t>> result;
  std::vector<int32_t> current;
  // A target of 0 gives one empty combination, which fills a side with no boxes; a negative target
  // gives no combination.
  if (targetSum >= 0) FindCombinationsRecursive(numbers, targetSum, current, 0, result);
  return result;
}

void BoxPlacement::FindCombinationsRecursive(const std::vector<int32_t>& numbers, int32_t targetSum,
                                             std::vector<int32_t>& currentCombination, size_t start,
                                             std::vector<std::vector<int32_t>>& result) {
  if (targetSum == 0) {
    result.push_back(currentCombination);
    return;
  }
  for (size_t i = start; i < numbers.size(); ++i) {
    // A length of 0 or less would never bring the sum down to 0.
    if (numbers[i] <= 0 || numbers[i] > targetSum) continue;
    currentCombination.push_back(numbers[i]);
    // Passing i rather than i + 1 lets a number repeat, and never going back to earlier numbers
    // keeps 2,3 and 3,2 from both appearing. For 10 from {2, 3, 5} the results are 2,2,2,2,2, then
    // 2,2,3,3, then 2,3,5, then 5,5.
    FindCombinationsRecursive(numbers, targetSum - numbers[i], currentCombination, i, result);
    currentCombination.pop_back();
  }
}

int32_t BoxPlacement::FindBoxOfLength(int32_t length, const std::vector<bool>* taken) const {
  for (size_t k = 0; k < sortBox.size(); ++k) {
    const Qorv::Tazzle::BoxCoffeeBehavior* box = sortBox[k].Get();
    if (box && (!taken || !(*taken)[k]) && LengthUnits(*box) == length) return static_cast<int32_t>(k);
  }
  return -1;
}

int32_t BoxPlacement::PickGroup(const std::vector<std::vector<int32_t>>& result) const {
  for (size_t i = 0; i < result.size(); ++i) {
    // Marks run parallel to sortBox and start afresh for each combination. Taking the first match
    // is enough without backtracking, because a box has just one length and boxes of equal length
    // are interchangeable here.
    std::vector<bool> taken(sortBox.size(), false);
    bool filled = true;
    for (const int32_t length : result[i]) {
      const int32_t k = FindBoxOfLength(length, &taken);
      if (k < 0) {
        filled = false;
        break;
      }
      taken[static_cast<size_t>(k)] = true;
    }
    if (filled) return static_cast<int32_t>(i);
  }
  return -1;
}

void BoxPlacement::PlaceBox(plat::Vec3 position, float length, plat::Vec3 dir, size_t index) {
  if (index >= sortBox.size() || !sortBox[index]) return;
  plat::Transform& t = sortBox[index]->transform();
  const float scale = t.lossyScale().x;
  // The given position is where the box begins, so its transform goes half a length further along
  // dir.
  t.SetPosition(position + dir * (length * scale * 0.5f));
  t.SetLocalEulerAngles(dir.x != 0 ? plat::Vec3(0, 0, 0) : plat::Vec3(0, 90, 0));
}
