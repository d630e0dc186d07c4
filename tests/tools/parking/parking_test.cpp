/*
 * Covers the parking tools from the vehicle file to the running scene. The import tests read
 * vehicle JSON into one level of an asset, save it through the command and feed damaged text to
 * the parsers. The scene tests build vehicles from such an asset, cast a vehicle's rays against a
 * blocker and scroll the arrows of a belt. Import tests work in a temporary data folder, scene
 * tests in a fresh world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/file_io.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "tools/cli/parking_commands.h"
#include "tools/parking/conveyor_belt_arrow_visual.h"
#include "tools/parking/generate_car.h"
#include "tools/parking/vehicle.h"
#include "tools/parking/vehicle_parking_asset.h"
#include "tools/project/project_data_folder.h"

namespace Qorv::Tazzle {
namespace {

using Runtime::Definition::EntityColorType;
using Runtime::Manager::Data::VehicleParkingAreaLevelDataAsset;
using Runtime::Manager::Data::VehicleParkingData;

// The first vehicle carries the complete set of fields, while the other two leave out position,
// rotation and isHideCar, so the import must accept entries with missing fields.
constexpr const char* kThreeVehicles = R"({"levelIndex": 12, "vehiclesData": [
  {"vehicleUid": 4, "vehicleType": 1, "isHideCar": true, "colorTypeValue": 7,
   "localPosValueX": 1.5, "localPosValueY": 0, "localPosValueZ": -2,
   "localRotValueX": 0, "localRotValueY": 90, "localRotValueZ": 0},
  {"vehicleUid": 5, "vehicleType": 0, "colorTypeValue": 2},
  {"vehicleUid": 6, "vehicleType": 0, "colorTypeValue": 0}]})";

class ParkingImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectDataFolder::SetRoot(folder.Path());
    asset.levels.resize(3);
    asset.levels[1].contextLevelId = "ctx-2";
    // The target level starts with five vehicles, a count the sample file does not have, so both a
    // replacement by three and an untouched list can be recognised.
    asset.levels[1].vehicles.resize(5);
  }
  void TearDown() override { ProjectDataFolder::SetRoot(ProjectDataFolder::DefaultRoot()); }
  void WriteFile(const std::string& name, const std::string& text) {
    ASSERT_TRUE(plat::WriteFileAtomically(folder.Path() / name, text));
  }

  plat::TemporaryDataFolder folder;
  VehicleParkingAreaLevelDataAsset asset;
};

TEST_F(ParkingImportTest, ReplacesTheVehiclesOfTheNamedLevel) {
  WriteFile("level.json", kThreeVehicles);
  plat::LogCapture log;
  ASSERT_TRUE(asset.ImportDataFromJson("level.json", 2));
  const auto& vehicles = asset.levels[1].vehicles;
  ASSERT_EQ(vehicles.size(), 3u);
  for (const VehicleParkingData& v : vehicles) {
    // Neither the scale nor collectToolGUID occurs in the file; the import fills in 0.8 on the
    // three axes and 0.
    EXPECT_EQ(v.localScale, (plat::Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(v.collectToolGUID, 0);
  }
  EXPECT_EQ(vehicles[0].vehicleUid, 4);
  EXPECT_EQ(vehicles[0].vehicleType, 1);
  EXPECT_EQ(vehicles[0].colorType, EntityColorType::H);
  EXPECT_TRUE(vehicles[0].isHideCar);
  EXPECT_EQ(vehicles[0].localPos, (plat::Vec3{1.5f, 0, -2}));
  EXPECT_EQ(vehicles[0].localRot, (plat::Vec3{0, 90, 0}));
  EXPECT_EQ(vehicles[1].colorType, EntityColorType::C);
  // The index 12 comes from the file and does not choose the level: the argument 2 does, counted
  // from one, which is levels[1].
  EXPECT_EQ(asset.levelData.levelIndex, 12);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "12");
  EXPECT_EQ(log.Lines()[1].text, "ctx-2");
  EXPECT_TRUE(asset.levels[0].vehicles.empty());
}

TEST_F(ParkingImportTest, RefusalsChangeNothing) {
  WriteFile("level.json", kThreeVehicles);
  WriteFile("truncated.json", std::string(kThreeVehicles).substr(0, 40));
  // The first entry is valid and the second has text where a number belongs, so the message must
  // name index 1, and the good entry must not reach the asset either.
  WriteFile("wrong.json", R"({"vehiclesData": [{"vehicleUid": 1}, {"localPosValueX": "far"}]})");
  struct Case {
    std::string file;
    int level;
    std::string message_part;
  };
  // Levels 0 and 4 lie just outside the valid range of 1 to 3 for an asset with three levels.
  for (const Case& c : {Case{"missing.json", 2, "File does not exist."}, Case{"level.json", 0, "level 0"},
                        Case{"level.json", 4, "level 4 is not one of the asset's 3 levels"},
                        Case{"truncated.json", 2, "line 2, column"},
                        Case{"wrong.json", 2, "vehiclesData[1].localPosValueX"}}) {
    plat::LogCapture log;
    EXPECT_FALSE(asset.ImportDataFromJson(c.file, c.level)) << c.file;
    ASSERT_EQ(log.Lines().size(), 1u) << c.file;
    EXPECT_NE(log.Lines()[0].text.find(c.message_part), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(asset.levels[1].vehicles.size(), 5u);
    EXPECT_EQ(asset.levelData.levelIndex, 0);
  }
}

TEST_F(ParkingImportTest, TheCommandSavesTheAssetAndItLoadsBack) {
  WriteFile("level.json", kThreeVehicles);
  std::filesystem::create_directories(folder.Path() / "parking");
  ASSERT_TRUE(asset.Save(folder.Path() / Runtime::Manager::Data::kParkingAssetFile));
  plat::LogCapture log;
  ASSERT_EQ(RunImportParking("level.json", 2), 0);
  // A new object is loaded from disk because the command works on the saved file, not on the
  // fixture's asset in memory.
  VehicleParkingAreaLevelDataAsset loaded;
  ASSERT_TRUE(loaded.Load(folder.Path() / Runtime::Manager::Data::kParkingAssetFile));
  ASSERT_EQ(loaded.levels.size(), 3u);
  ASSERT_EQ(loaded.levels[1].vehicles.size(), 3u);
  EXPECT_EQ(loaded.levels[1].vehicles[0].colorType, EntityColorType::H);
  EXPECT_EQ(loaded.levels[1].vehicles[0].localScale, (plat::Vec3{0.8f, 0.8f, 0.8f}));
  EXPECT_EQ(loaded.levelData.vehiclesData.size(), 3u);
  EXPECT_EQ(RunImportParking("level.json", 7), 1);
}

// Random and truncated import files: an error or a record, never a crash.
TEST_F(ParkingImportTest, FuzzedFilesGiveAnErrorOrARecord) {
  const std::string source = kThreeVehicles;
  const std::string alphabet = "{}[]\":,0123456789.-eE truefalsenull\\";
  // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::mt19937 random(106);
  plat::LogCapture quiet;
  for (int round = 0; round < 1500; ++round) {
    // The remainder is taken by size + 1 so that the cut can give an empty text as well as the
    // complete one.
    std::string text = source.substr(0, random() % (source.size() + 1));
    // Up to four characters are overwritten. The test for an empty text is needed because the next
    // line would otherwise take a remainder by zero.
    for (int m = static_cast<int>(random() % 5); m > 0 && !text.empty(); --m)
      text[random() % text.size()] = alphabet[random() % alphabet.size()];
    // Rounds 0, 50, 100 and so on put 2000 open brackets in front, which strains a parser that
    // goes one level deeper for each of them.
    if (round % 50 == 0) text = std::string(2000, '[') + text;
    // These numbers are valid JSON but too large: 1e999 exceeds a double and 99999999999 a 32-bit
    // integer. In round 0 this text replaces the bracketed one.
    if (round % 70 == 0) text = R"({"levelIndex": 1e999, "vehiclesData": [{"vehicleUid": 99999999999}]})";
    std::string error;
    const auto sample = Runtime::Manager::Data::ParseSampleData(text, error);
    EXPECT_TRUE(sample.has_value() || !error.empty());
    const auto content = Runtime::Manager::Data::ParseParkingAsset(text, error);
    EXPECT_TRUE(content.has_value() || !error.empty());
  }
}

class ParkingSceneTest : public ::testing::Test {
 protected:
  plat::World world;
};

TEST_F(ParkingSceneTest, GeneratesNamedVehiclesSkippingCollectToolEntries) {
  auto asset = std::make_shared<VehicleParkingAreaLevelDataAsset>();
  asset->levels.resize(1);
  auto entry = [](int32_t uid, int32_t type, int32_t guid) {
    // The position depends on the uid, so a vehicle can be matched to its entry: uid 2 stands at x
    // = 4.
    return VehicleParkingData(uid, type, EntityColorType::B, {uid * 2.0f, 0, 0}, {0, 90, 0}, {0.8f, 0.8f, 0.8f},
                              false, guid);
  };
  // The first entry has a collectToolGUID of 5 and is passed over, so uid 2 becomes Vehicle0. The
  // names count the vehicles made, not the entries.
  asset->levels[0].vehicles = {entry(1, 0, 5), entry(2, 1, 0), entry(3, 0, 0)};
  auto* generator = world.CreateGameObject("Generator")->AddComponent<GenerateCar>();
  generator->data = asset;
  auto make = [](std::string name) {
    return std::make_shared<const plat::Template>(name, [](plat::GameObject& root) { root.AddComponent<Vehicle>(); });
  };
  // The vehicle type is an index into this list: 0 is the car, 1 the bus.
  generator->typeVehicle = {make("Car"), make("Bus")};
  ASSERT_TRUE(generator->Generate());
  ASSERT_EQ(generator->instanceCar.size(), 2u);
  Vehicle* first = generator->instanceCar[0].Get();
  EXPECT_EQ(first->gameObject().name(), "Vehicle0");
  EXPECT_EQ(first->Data.vehicleUid, 2);
  EXPECT_EQ(first->transform().position(), (plat::Vec3{4, 0, 0}));
  EXPECT_EQ(first->transform().localScale(), (plat::Vec3{0.8f, 0.8f, 0.8f}));
  // A rotation of 90 degrees about y turns the forward direction from +z to +x.
  EXPECT_NEAR(first->transform().forward().x, 1, 1e-5f);
  EXPECT_EQ(generator->instanceCar[1]->gameObject().name(), "Vehicle1");

  plat::LogCapture log;
  // Unlike the import's level argument, levelGenerate counts from zero, so 1 is already past the
  // end of a single level.
  generator->levelGenerate = 1;
  EXPECT_FALSE(generator->Generate());
  EXPECT_TRUE(log.Contains("levelGenerate 1"));
  generator->levelGenerate = 0;
  // Type 4 has no entry among the two templates. The message gives the entry's index in the
  // level's list, 3, with the skipped entry counted.
  asset->levels[0].vehicles.push_back(entry(9, 4, 0));
  EXPECT_FALSE(generator->Generate());
  EXPECT_TRUE(log.Contains("vehicleType 4 of entry 3 (vehicleUid 9)"));
  // The entries before the bad one were usable, yet the list from the earlier successful run is
  // still the one in place.
  EXPECT_EQ(generator->instanceCar.size(), 2u) << "a refused run keeps the last list";
}

TEST_F(ParkingSceneTest, RayTestHitsOnTheLeftSideRay) {
  auto* car = world.CreateGameObject("Vehicle0");
  car->AddComponent<plat::BoxCollider>()->SetSize({2, 1, 4});
  auto* vehicle = car->AddComponent<Vehicle>();
  auto* blocker = world.CreateGameObject("Blocker");
  // The vehicle is 2 wide, so its left side is at x = -1. The blocker covers x from -1.25 to -0.75
  // and thus stands in front of that side but clear of the middle at x = 0.
  blocker->transform().SetPosition({-1, 0, 5});
  blocker->AddComponent<plat::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
  plat::LogCapture log;
  EXPECT_TRUE(vehicle->RayCastTest());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "Vehicle0hitBlocker");

  blocker->transform().SetPosition({-1, 0, 15});  // beyond the 10-unit rays
  // The collider has to follow the moved transform before the next cast, or the ray could still
  // meet it at its former place.
  plat::Physics::SyncTransforms();
  EXPECT_FALSE(vehicle->RayCastTest());
}

TEST_F(ParkingSceneTest, ArrowsWrapOneWidthBeyondTheRightmost) {
  auto* belt = world.CreateGameObject("Belt");
  for (int i = 0; i < 4; ++i) world.CreateGameObject("Arrow", &belt->transform());
  // The component is added after the four arrows so that Start finds them as children.
  auto* arrows = belt->AddComponent<Runtime::Gameplay::ConveyorBeltArrowVisual>();
  world.Step();  // Start takes the children and the view's width
  ASSERT_EQ(arrows->arrowTransforms.size(), 4u);
  // The limit is set after the step because Start has just taken it from the view; set earlier, it
  // would be overwritten.
  arrows->scrollLimitWidth = 10;
  arrows->arrowWidth = 1;
  arrows->scrollingSpeed = 1;
  const float xs[] = {-5.4f, -4.4f, -3.4f, -2.4f};
  for (int i = 0; i < 4; ++i) belt->transform().GetChild(i)->SetLocalPosition({xs[i], 0.5f, 1});
  // The step is 0.2 to the left. The first arrow goes from -5.4 to -5.6, past -(10 / 2 + 1 / 2) =
  // -5.5, and wraps. The rightmost has moved to -2.6, so one width further is -1.6.
  arrows->Scroll(0.2f);  // the first arrow passes -5.5
  const plat::Transform* first = belt->transform().GetChild(0);
  EXPECT_NEAR(first->localPosition().x, -1.6f, 1e-5f);
  EXPECT_EQ(first->localPosition().y, 0.5f);
  EXPECT_EQ(first->localPosition().z, 1);
  EXPECT_NEAR(belt->transform().GetChild(1)->localPosition().x, -4.6f, 1e-5f);

  // A status of true holds the arrows still, so the following world step must leave x as it was.
  arrows->SetScrollingStatus(true);
  const float held = first->localPosition().x;
  world.Step();
  EXPECT_EQ(first->localPosition().x, held);
}

}  // namespace
}  // namespace Qorv::Tazzle
