#pragma once
// The board's bookkeeping of cups, checked between frames: every cup of the
// level is in exactly one of the line, the reserve or a box (or has left the
// bar in a full box), and the line's cups stand as a front prefix. Per
// colour: every boxed cup has its box's colour, and each colour's reserve and
// live-cup records agree with the reserve and the cups that exist.
#include <cstdint>
#include <map>
#include <string>

namespace Qorv::Tazzle {
class LevelManager;
}  // namespace Qorv::Tazzle

namespace Qorv::Tazzle::testing {

class CupLedger {
 public:
  // The first fault found in the board as it stands now; empty when none.
  std::string Check(const LevelManager& board);
  // Cups that left the bar in full boxes so far.
  int collected() const { return collected_; }

 private:
  std::map<int32_t, int> boxCups_;  // by box instance id: cups it held at the last check
  int collected_ = 0;
};

}  // namespace Qorv::Tazzle::testing
