#include "platform/physics/layer_mask.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace plat {
namespace {

TEST(LayerMask, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  ASSERT_TRUE(LayerMask::RegisterLayer(20, "LayerMaskTestBox"));
  ASSERT_TRUE(LayerMask::RegisterLayer(21, "LayerMaskTestSlot"));
  EXPECT_EQ(LayerMask::NameToLayer("LayerMaskTestSlot"), 21);
  EXPECT_EQ(LayerMask::LayerToName(20), "LayerMaskTestBox");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  const LayerMask mask = LayerMask::GetMask("LayerMaskTestBox", "LayerMaskTestSlot", "NoSuchLayer");
  EXPECT_EQ(mask.value, (1u << 20) | (1u << 21));
  EXPECT_TRUE(mask.Contains(21));
  EXPECT_FALSE(mask.Contains(0));
  EXPECT_FALSE(mask.Contains(-1));
  EXPECT_FALSE(mask.Contains(32));
  EXPECT_FALSE(LayerMask::DefaultRaycastLayers().Contains(2));
  EXPECT_TRUE(LayerMask::DefaultRaycastLayers().Contains(31));
  EXPECT_EQ(LayerMask::OfLayer(31).value, 0x80000000u);
  EXPECT_EQ(LayerMask::OfLayer(32).value, 0u);
}

TEST(LayerMask, RegistrationRefusesClashes) {
  LogCapture log;
  ASSERT_TRUE(LayerMask::RegisterLayer(22, "LayerMaskTestClash"));
  EXPECT_TRUE(LayerMask::RegisterLayer(22, "LayerMaskTestClash"));  // the same again is fine
  EXPECT_FALSE(LayerMask::RegisterLayer(22, "LayerMaskTestOther"));
  EXPECT_FALSE(LayerMask::RegisterLayer(23, "LayerMaskTestClash"));
  EXPECT_FALSE(LayerMask::RegisterLayer(0, "LayerMaskTestDefault"));
  EXPECT_FALSE(LayerMask::RegisterLayer(32, "LayerMaskTestOut"));
  EXPECT_FALSE(LayerMask::RegisterLayer(-1, "LayerMaskTestOut"));
  EXPECT_FALSE(LayerMask::RegisterLayer(24, ""));
  ASSERT_EQ(log.Lines().size(), 6u);
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Error) << line.text;
  EXPECT_EQ(LayerMask::LayerToName(22), "LayerMaskTestClash");
  EXPECT_EQ(LayerMask::NameToLayer("LayerMaskTestOther"), -1);
}

}  // namespace
}  // namespace plat
