// The win panel's rating rule: the start level, then every n-th level; 0
// matches no later level and -1 every one.
#include <gtest/gtest.h>

#include <limits>

#include "meta/end_panels/win_panel.h"

namespace Qorv::Tazzle {
namespace {

TEST(WinPanelRating, TheStartLevelAndEveryNthLevelAskForARating) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t start, each, level;
    bool asked;
  };
  for (const Case& c : {Case{2, 5, 2, true}, Case{2, 5, 3, false}, Case{2, 5, 5, true}, Case{2, 5, 10, true},
                        Case{2, 5, 11, false}, Case{2, 0, 2, true}, Case{2, 0, 10, false}, Case{2, 0, 0, false},
                        Case{2, -1, 7, true}, Case{2, -1, kMin, true}, Case{0, 3, 0, true}, Case{9, 3, -3, true},
                        Case{9, kMin, kMin, true}, Case{9, kMin, 5, false}}) {
    SCOPED_TRACE(testing::Message() << c.start << " / " << c.each << " at level " << c.level);
    EXPECT_EQ(WinPanel::RateAt(c.level, c.start, c.each), c.asked);
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
