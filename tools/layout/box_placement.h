#pragma once
// Lays boxes end to end around the border of a rectangle: for each side a
// random combination of box lengths (2, 3 or 5 units: half the box's cup
// places) that fills the side exactly. Runs once when the component starts.
#include <cstdint>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Qorv::Tazzle {
class BoxCoffeeBehavior;
}

class BoxPlacement final : public plat::Component {
 public:
  int32_t rectangleWidth = 10;   // bottom side, in box-length units
  int32_t rectangleHeight = 5;   // in box-length units
  std::vector<plat::Ref<Qorv::Tazzle::BoxCoffeeBehavior>> boxSizes;
  plat::Vec3 startPos;           // start corner; its y is not used
  std::vector<plat::Ref<Qorv::Tazzle::BoxCoffeeBehavior>> sortBox;  // boxes not placed yet

  void PlaceBoxes();

  // Every multiset of `numbers` summing to `targetSum`, each in the order of
  // `numbers`, depth first.
  static std::vector<std::vector<int32_t>> FindCombinations(const std::vector<int32_t>& numbers, int32_t targetSum);
  static void FindCombinationsRecursive(const std::vector<int32_t>& numbers, int32_t targetSum,
                                        std::vector<int32_t>& currentCombination, size_t start,
                                        std::vector<std::vector<int32_t>>& result);
  // The first combination that the boxes left can fill, each length taking a
  // different box; -1 when none can.
  int32_t PickGroup(const std::vector<std::vector<int32_t>>& result) const;
  void PlaceBox(plat::Vec3 position, float length, plat::Vec3 dir, size_t index);

 protected:
  void Start() override { PlaceBoxes(); }

 private:
  // Index in sortBox of the first box of `length` units (not in `taken`), or -1.
  int32_t FindBoxOfLength(int32_t length, const std::vector<bool>* taken = nullptr) const;
  // Fills one side from the cursor; false when the side has no combination.
  bool FillSide(int32_t target, plat::Vec3 dir, plat::Vec3& cursor);
};
