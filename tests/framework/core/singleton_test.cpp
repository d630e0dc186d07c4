/*
 * Checks which object or asset the static Instance() of the singleton templates returns as
 * instances are created, destroyed and loaded. Small local types instantiate the templates, and
 * the component tests put them in a plat::World of their own, either directly or through scene
 * builders registered with its scene manager. The configuration tests go through the static
 * AssetDatabase instead, so they drop their handles and clear it before they end. The tests tell
 * instances apart by pointer, by a value set at build time and by a count of set-ups.
 */
#include "framework/core/singleton.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/global_config.h"
#include "framework/core/singleton_collection.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"

namespace {

using VeltoEngine::Core::GlobalConfig;
using VeltoEngine::Core::PersistentSingleton;
using VeltoEngine::Core::Singleton;

class Manager : public Singleton<Manager> {};

// setups counts the Awake calls that got past the duplicate check. The default value of 7 marks a
// manager that no scene configured, so a test can tell one made on demand from one that a builder
// set up.
class GameManagerLike : public PersistentSingleton<GameManagerLike> {
 public:
  int setups = 0;
  int value = 7;

 protected:
  void Awake() override {
    // The base runs first because the check below needs InstanceRaw() to be settled: it names this
    // object for the accepted manager and another one for a copy.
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

  // The stored instance goes, and nothing replaces it yet. InstanceRaw() is read before Instance()
  // because it shows the bare slot, while Instance() falls back to searching the world.
  world.DestroyImmediate(&second->gameObject());
  EXPECT_EQ(Manager::InstanceRaw(), nullptr);
  EXPECT_EQ(Manager::Instance(), first) << "found again by a search";
  world.DestroyImmediate(&first->gameObject());
  plat::GameObject* inactive = world.CreateGameObject("c");
  // Switched off before the component is added, so this Manager is never on an active object.
  // Instance() then gives null, and unlike PersistentSingleton it makes no new object.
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
  // Additive keeps the first load, so the builder runs again and a second manager awakes while the
  // first is still stored.
  world.scenes().LoadScene("Boot", plat::LoadSceneMode::Additive);
  const std::vector<GameManagerLike*> both = world.FindObjectsOfType<GameManagerLike>();
  ASSERT_EQ(both.size(), 2u);
  // A Ref turns false once its object is destroyed. The plain pointer both[1] must not be followed
  // after the Step below, so the later check goes through this.
  const plat::Ref<plat::GameObject> copy(&both[1]->gameObject());
  EXPECT_NE(both[1], first);
  EXPECT_EQ(both[1]->setups, 0);
  EXPECT_TRUE(copy) << "the copy's object lives until the end of its frame";
  world.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(GameManagerLike::Instance(), first);
  EXPECT_EQ(first->setups, 1);
  EXPECT_EQ(world.FindObjectsOfType<GameManagerLike>().size(), 1u);
  EXPECT_EQ(first->gameObject().scene(), plat::SceneManager::kPersistentScene);
}

// The first object of a scene reads managers the same scene builds after it.
class EarlyReader : public plat::Component {
 public:
  Manager* manager = nullptr;
  GameManagerLike* gameManager = nullptr;

 protected:
  void Awake() override {
    // Were the managers not found here, the two calls would fail differently: Manager::Instance()
    // would give null, and GameManagerLike::Instance() would make a manager of its own holding the
    // default 7.
    manager = Manager::Instance();
    gameManager = GameManagerLike::Instance();
  }
};

TEST(Singletons, AnEarlyAwakeFindsTheManagersItsSceneBuildsLater) {
  plat::World world;
  world.scenes().Register("Shell", [](plat::World& w, plat::Scene&) {
    w.CreateGameObject("Reader")->AddComponent<EarlyReader>();
    plat::GameObject* managers = w.CreateGameObject("Managers");
    w.CreateGameObject("Manager", &managers->transform())->AddComponent<Manager>();
    // The value is set on the component the builder added, so finding 42 proves the reader got
    // this very object.
    w.CreateGameObject("GameManager", &managers->transform())->AddComponent<GameManagerLike>()->value = 42;
  });
  world.scenes().Register("Next", [](plat::World& w, plat::Scene&) { w.CreateGameObject("Other"); });
  world.scenes().LoadScene("Shell");
  const auto* reader = world.FindObjectOfType<EarlyReader>();
  ASSERT_NE(reader, nullptr);
  Manager* manager = world.FindObjectOfType<Manager>();
  GameManagerLike* gameManager = world.FindObjectOfType<GameManagerLike>();

  EXPECT_EQ(reader->manager, manager);
  ASSERT_EQ(reader->gameManager, gameManager) << "no empty manager made in its place";
  EXPECT_EQ(gameManager->value, 42);
  world.Step();
  EXPECT_EQ(world.FindObjectsOfType<GameManagerLike>().size(), 1u);
  EXPECT_EQ(gameManager->setups, 1);

  // Watches the manager across a load that replaces its scene. It was built as a child of
  // Managers, an object of Shell, and must still outlive it.
  const plat::Ref<GameManagerLike> configured(gameManager);
  world.scenes().LoadScene("Next");
  world.Step();
  ASSERT_TRUE(configured) << "the configured manager persists";
  EXPECT_EQ(GameManagerLike::Instance(), configured.Get());
}

TEST(PersistentSingleton, OneThatInstanceMakesInsideABuilderSurvivesASingleLoad) {
  plat::World world;
  // The manager is made while Menu is still being built. It must belong to the persistent scene
  // and not to Menu, or the load of Level would take it away; the 9 identifies it afterwards.
  world.scenes().Register("Menu", [](plat::World&, plat::Scene&) { GameManagerLike::Instance()->value = 9; });
  world.scenes().Register("Level", [](plat::World& w, plat::Scene&) { w.CreateGameObject("Board"); });
  world.scenes().LoadScene("Menu");
  GameManagerLike* made = GameManagerLike::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->setups, 1);

  const plat::Ref<GameManagerLike> persistent(made);
  world.scenes().LoadScene("Level");
  world.Step();
  ASSERT_TRUE(persistent);
  EXPECT_EQ(GameManagerLike::Instance(), made);
  EXPECT_EQ(made->value, 9);
  EXPECT_EQ(made->gameObject().scene(), plat::SceneManager::kPersistentScene);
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
  // The first object is no longer the stored one, so its destruction must leave the slot alone.
  // Destroying the stored one afterwards empties it.
  world.DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Stays::Instance(), second);
  world.DestroyImmediate(&second->gameObject());
  EXPECT_EQ(Stays::Instance(), nullptr);
}

// Declares itself the configuration of another type.
class Misdeclared : public GlobalConfig<Config> {};

TEST(GlobalConfig, AnAssetOfTheWrongTypeIsRefusedWithOneLine) {
  auto good = plat::AssetDatabase::Create<Config>("Config");
  // Capturing starts after the good asset is created, so the single line counted below comes from
  // the Misdeclared one, which registers under Config without being a Config.
  plat::LogCapture log;
  auto wrong = plat::AssetDatabase::Create<Misdeclared>("Misdeclared");
  EXPECT_EQ(Config::Instance(), good);
  EXPECT_EQ(log.Lines().size(), 1u);
  good.reset();
  wrong.reset();
  // The next test expects Config::Instance() to start out null, so no Config may stay loaded.
  plat::AssetDatabase::Clear();
}

TEST(GlobalConfig, EmptyUntilLoadedThenTheLastLoadedWins) {
  EXPECT_EQ(Config::Instance(), nullptr);
  auto a = plat::AssetDatabase::Create<Config>("ConfigA");
  EXPECT_EQ(Config::Instance(), a);
  auto b = plat::AssetDatabase::Create<Config>("ConfigB");
  EXPECT_EQ(Config::Instance(), b);
  auto list = plat::AssetDatabase::Create<Catalogue>("Catalogue");
  EXPECT_EQ(Catalogue::Instance(), list);
  // Both local handles go before the database is cleared, which leaves no owner. Instance()
  // turning null shows that the singleton slot does not keep an asset alive.
  a.reset();
  b.reset();
  plat::AssetDatabase::Clear();
  EXPECT_EQ(Config::Instance(), nullptr) << "the database owned the assets";
}

}  // namespace
