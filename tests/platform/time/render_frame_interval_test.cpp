/*
 * Checks that the render frame interval starts at 1, takes 3 as given, and turns 0 or a negative
 * value into 1.
 */
#include <gtest/gtest.h>

#include "platform/time/time.h"
#include "platform/world/world.h"

namespace plat {
namespace {

TEST(RenderFrameInterval, EveryFrameUntilSetAndNeverBelowOne) {
  World world;
  EXPECT_EQ(Time::renderFrameInterval(), 1);
  Time::SetRenderFrameInterval(3);
  EXPECT_EQ(Time::renderFrameInterval(), 3);
  for (int interval : {0, -5}) {
    Time::SetRenderFrameInterval(interval);
    EXPECT_EQ(Time::renderFrameInterval(), 1);
  }
}

}  // namespace
}  // namespace plat
