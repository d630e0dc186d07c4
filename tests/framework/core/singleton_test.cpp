#include "framework/core/singleton.h"

#include <gtest/gtest.h>

#include "framework/core/global_config.h"
#include "framework/core/singleton_collection.h"
#include "platform/assets/asset_database.h"

namespace {

using VeltoEngine::Core::GlobalConfig;
using VeltoEngine::Core::PersistentSingleton;
using VeltoEngine::Core::Singleton;

class Manager : public Singleton<Manager> {};

class GameManagerLike : public PersistentSingleton<GameManagerLike> {
 public:
  int setups = 0;
  int value = 7;

 protected:
  void Awake() override {
    PersistentSingleton::Awake();
    if (InstanceRaw() != this) return;  // a copy about to be destroyed does no set-up
    ++setups;
  }
};

class Stays : public SingletonStillDestroy<Stays> {};

class Config : public GlobalConfig<Config> {
 public:
  int price = 100;
};

class Catalogue : public VeltoEngine::Core::SingletonCollection<Catalogue, int> {};

TEST(Singleton, LastCreatedWinsAndASearchSkipsInactiveObjects) {
  plat::World world;
  Manager* first = world.CreateGameObject("a")->AddComponent<Manager>();
  Manager* second = world.CreateGameObject("b")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), second);
  EXPECT_TRUE(first->IsActiveAndEnabled());

  world.DestroyImmediate(&second->gameObject());
  EXPECT_EQ(Manager::InstanceRaw(), nullptr);
  EXPECT_EQ(Manager::Instance(), first) << "found again by a search";
  world.DestroyImmediate(&first->gameObject());
  plat::GameObject* inactive = world.CreateGameObject("c");
  inactive->SetActive(false);
  inactive->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(PersistentSingleton, ASecondCopyDestroysItsObjectAndDoesNoSetUp) {
  plat::World world;
  world.scenes().Register("Boot", [](plat::World& w, plat::Scene&) {
    w.CreateGameObject("GameManager")->AddComponent<GameManagerLike>();
  });
  world.scenes().LoadScene("Boot");
  GameManagerLike* first = GameManagerLike::Instance();
  ASSERT_NE(first, nullptr);
  world.scenes().LoadScene("Boot", plat::LoadSceneMode::Additive);
  world.Step();
  EXPECT_EQ(GameManagerLike::Instance(), first);
  EXPECT_EQ(first->setups, 1);
  EXPECT_EQ(world.FindObjectsOfType<GameManagerLike>().size(), 1u);
  EXPECT_EQ(first->gameObject().scene(), plat::SceneManager::kPersistentScene);
}

TEST(PersistentSingleton, InstanceCreatesOneWhenNoneIsLoaded) {
  plat::World world;
  GameManagerLike* made = GameManagerLike::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "New Game Object");
  EXPECT_EQ(made->value, 7);
  EXPECT_EQ(GameManagerLike::Instance(), made);
}

TEST(SingletonStillDestroy, DestroyingADuplicateKeepsTheStoredInstance) {
  plat::World world;
  Stays* first = world.CreateGameObject("a")->AddComponent<Stays>();
  Stays* second = world.CreateGameObject("b")->AddComponent<Stays>();
  EXPECT_EQ(Stays::Instance(), second);
  world.DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Stays::Instance(), second);
  world.DestroyImmediate(&second->gameObject());
  EXPECT_EQ(Stays::Instance(), nullptr);
}

TEST(GlobalConfig, EmptyUntilLoadedThenTheLastLoadedWins) {
  EXPECT_EQ(Config::Instance(), nullptr);
  auto a = plat::AssetDatabase::Create<Config>("ConfigA");
  EXPECT_EQ(Config::Instance(), a);
  auto b = plat::AssetDatabase::Create<Config>("ConfigB");
  EXPECT_EQ(Config::Instance(), b);
  auto list = plat::AssetDatabase::Create<Catalogue>("Catalogue");
  EXPECT_EQ(Catalogue::Instance(), list);
  a.reset();
  b.reset();
  plat::AssetDatabase::Clear();
  EXPECT_EQ(Config::Instance(), nullptr) << "the database owned the assets";
}

}  // namespace
