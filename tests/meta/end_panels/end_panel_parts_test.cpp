// The claim sequence both games' win panels play: the cash at once, the star
// 0.3 s later, and nothing once the panel is gone.
#include "meta/end_panels/end_panel_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/world/world.h"

namespace Qorv::Tazzle::testing {
namespace {

// Supplies the two methods the claim sequence calls and notes their order. The list belongs to the
// test, so it can still be read after the panel is destroyed.
class ClaimingPanel final : public plat::Component {
 public:
  std::vector<std::string>* started = nullptr;
  void StartCash() { started->emplace_back("cash"); }
  void StartStar() { started->emplace_back("star"); }
};

TEST(ClaimSequence, TheStarStartsAFractionAfterTheCashWhileThePanelLives) {
  plat::World world;
  plat::GameObject& holder = *world.CreateGameObject("Content");
  std::vector<std::string> started;
  auto* panel = holder.AddComponent<ClaimingPanel>();
  panel->started = &started;
  plat::FeedbackPlayer& claim = AddClaimSequence(holder, *panel);

  claim.PlayFeedbacks();
  // The cash starts inside PlayFeedbacks itself; no step of the world is needed.
  EXPECT_EQ(started, std::vector<std::string>{"cash"});
  for (int i = 0; i < 3; ++i) world.Step(0.095);
  EXPECT_EQ(started.size(), 1u) << "0.285 s: the star waits";
  // This brings the time to 0.315 s, just past the star's 0.3 s.
  world.Step(0.03);
  EXPECT_EQ(started, (std::vector<std::string>{"cash", "star"}));

  plat::GameObject& other = *world.CreateGameObject("Other");
  // The sequence sits on another object, so it outlives the panel it calls and must notice by
  // itself that the panel is gone.
  plat::FeedbackPlayer& orphan = AddClaimSequence(other, *panel);
  world.DestroyImmediate(panel);
  orphan.PlayFeedbacks();
  world.Step(0.5);
  EXPECT_EQ(started.size(), 2u) << "a gone panel is skipped";
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
