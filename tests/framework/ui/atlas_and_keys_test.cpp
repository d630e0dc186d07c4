/*
 * Tests small lookup and input helpers: a texture cache searched by name, sprites fetched from an
 * atlas folder, key bindings fed by a scripted input backend, and the merging of two foldout group
 * colours. The Atlas fixture fills the static sprite library before a test and clears it
 * afterwards, so its tests share no sprites with others. The keyboard test advances a World frame
 * by frame, because its listeners are counted per frame.
 */
#include <gtest/gtest.h>

#include "framework/ui/atlas_loader.h"
#include "framework/ui/cache_texture_2d.h"
#include "framework/ui/colored_foldout_group_attribute.h"
#include "framework/ui/input_keyboard.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/log/log.h"
#include "platform/render/sprite_library.h"
#include "platform/world/world.h"

namespace {

class Atlas : public ::testing::Test {
 protected:
  Atlas() {
    plat::SpriteLibrary::Register("Atlas/Icons/coin", {64, 64});
    plat::SpriteLibrary::Register("Atlas/Icons/star", {32, 32});
  }
  ~Atlas() override { plat::SpriteLibrary::Clear(); }
};

TEST(CacheTexture2D, FindsTheFirstTextureOfAName) {
  CacheTexture2D cache;
  EXPECT_EQ(cache.getTextureByName("avatar"), nullptr);
  auto first = std::make_shared<const plat::Texture2D>(plat::Texture2D{"avatar", {128, 128}});
  // A null texture may be added and must not disturb the lookups that follow.
  cache.addTexture(nullptr);
  cache.addTexture(first);
  cache.addTexture(std::make_shared<const plat::Texture2D>(plat::Texture2D{"avatar", {64, 64}}));
  EXPECT_EQ(cache.getTextureByName("avatar"), first);
  EXPECT_EQ(cache.getTextureByName("Avatar"), nullptr) << "names match exactly";
}

TEST_F(Atlas, LoaderFindsSpritesByNameAndLogsWhatIsMissing) {
  AtlasLoader loader("Atlas/Icons");
  EXPECT_EQ(loader.atlasCount(), 2);
  ASSERT_TRUE(loader.getAtlas("star"));
  EXPECT_EQ(loader.getAtlas("star")->size, (plat::Vec2{32, 32}));
  plat::LogCapture log;
  EXPECT_EQ(loader.getAtlas("heart"), nullptr);
  EXPECT_TRUE(log.Contains("The Provided atlas `heart` does not exist!"));
  AtlasLoader empty("Atlas/None");
  EXPECT_TRUE(log.Contains("The Provided Base-Atlas Sprite `Atlas/None` does not exist!"));
  EXPECT_THROW(loader.loadSprite("Atlas/Icons"), std::invalid_argument);

  EXPECT_EQ(ResourceExtension::LoadAtlas("Atlas/Icons", "coin")->size, (plat::Vec2{64, 64}));
  // The static loader throws for a missing sprite, whereas getAtlas above logs and returns null.
  EXPECT_THROW(ResourceExtension::LoadAtlas("Atlas/Icons", "heart"), std::logic_error);
  // Coin is registered only under its folder path, so the bare name finds nothing.
  EXPECT_EQ(SpriteExtends::loadSprite("coin"), nullptr);
}

TEST(InputKeyBoard, InvokesTheEntriesWhoseKeyMatchesThePressType) {
  plat::World world;
  auto* keys = world.CreateGameObject("Keys")->AddComponent<_InputKeyBoard>();
  int escapes = 0, spaces = 0;
  keys->keyBoardGetKey.emplace_back().keyCode = plat::KeyCode::Escape;
  keys->keyBoardGetKey.back().function.AddListener(*keys, [&] { ++escapes; });
  keys->keyBoardGetKey.emplace_back().keyCode = plat::KeyCode::Space;
  keys->keyBoardGetKey.back().function.AddListener(*keys, [&] { ++spaces; });
  const plat::InputScript script = plat::ParseInputScript("0.1 key Escape\n0.5 keydown Space\n");
  plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(script.events));
  // The later event is at 0.5, so the 60 frames have to run past it for the Space count to reach
  // 1.
  world.RunFrames(60);
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(spaces, 1);

  keys->pressType = _InputKeyBoard::PressType::GetKey;  // Space is still held
  world.RunFrames(3);
  // A held key invokes its entry once per frame: 1 from the press plus 3 frames gives 4.
  EXPECT_EQ(spaces, 4);
  // A press type outside the enum reports false even though Space is held.
  EXPECT_FALSE(_InputKeyBoard::KeyBoardIsPressed(static_cast<_InputKeyBoard::PressType>(7), plat::KeyCode::Space));
}

TEST(ColoredFoldoutGroup, CombiningKeepsTheLargerChannels) {
  ColoredFoldoutGroupAttribute a("Group", 0.2f, 0.9f, 0.1f, 1);
  // Red rises from 0.2 to 0.5, green keeps 0.9 over 0.3, and alpha keeps 1 over 0.5.
  a.CombineValuesWith(ColoredFoldoutGroupAttribute("Group", 0.5f, 0.3f, 0.1f, 0.5f));
  EXPECT_FLOAT_EQ(a.R, 0.5f);
  EXPECT_FLOAT_EQ(a.G, 0.9f);
  EXPECT_FLOAT_EQ(a.A, 1);
}

}  // namespace
