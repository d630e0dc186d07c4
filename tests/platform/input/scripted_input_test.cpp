/*
 * Plays small text scripts through ScriptedInput and checks that the events they produce reach a
 * scene in the right frame and place. Play parses the text, hands the source to the shared input
 * system as a backend and runs the world, while a probe component records what each press hit and
 * when releases came. Other tests add an object that trails the pointer, a device clock that can
 * be moved and a script read from disk. Where warnings matter, the LogCapture has to exist before
 * the frames run.
 */
#include "platform/input/scripted_input.h"

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/device_clock.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Does what the board does with a press: a camera ray of 150 units, nearest hit.
class TapProbe final : public Component {
 public:
  struct Tap {
    int64_t frame;
    std::string hit;
  };
  std::vector<Tap> taps;
  std::vector<int64_t> releases;

 protected:
  void Update() override {
    const int64_t frame = gameObject().world().time().frame_count;
    // Read before the early return below, or a release in a frame without a press would be lost.
    if (Input::GetMouseButtonUp(0)) releases.push_back(frame);
    if (!Input::GetMouseButtonDown(0)) return;
    // A press needs a main camera to exist. The test that takes it away relies on the tap being
    // skipped before any press is made.
    const auto hit = Physics::Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()), 150);
    taps.push_back({frame, hit && hit->gameObject() ? hit->gameObject()->name() : "<none>"});
  }
};

class ScriptedInputTest : public ::testing::Test {
 protected:
  ScriptedInputTest() {
    GameObject* camera = world_.CreateGameObject("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>()->SetFieldOfView(30);
    camera->transform().SetPosition({0, 25, -25});
    // Aimed after it is placed, since the direction runs from the camera's position to the target:
    // here 45 degrees downwards.
    camera->transform().LookAt({0, 0, 0});
    // A pile: boxes side by side, one turned, and one lying across two others.
    for (int i = 0; i < 6; ++i) {
      GameObject* box = world_.CreateGameObject("Box_" + std::to_string(i));
      // Centres run from x = -5 to 5 in steps of 2, and each box is turned 20 degrees more than
      // the one before, so Box_5 stands at 5, turned by 100.
      box->transform().SetPosition({-5.0f + 2 * i, 0, 0});
      box->transform().SetEulerAngles({0, 20.0f * i, 0});
      box->AddComponent<BoxCollider>()->SetSize({1.5f, 1, 1.5f});
    }
    // The collider sits above the pivot: the tap must aim at the collider.
    GameObject* raised = world_.CreateGameObject("Raised");
    raised->transform().SetPosition({0, 0, 4});
    // The pivot is at (0, 0, 4) and the centre 3 higher, so the collider's middle is at (0, 3, 4).
    raised->AddComponent<BoxCollider>()->SetCenter({0, 3, 0});
    probe_ = world_.CreateGameObject("probe")->AddComponent<TapProbe>();
  }
  void Play(std::string_view text, int frames) {
    const InputScript script = ParseInputScript(text);
    // ASSERT leaves only this helper: after a script error no source is added and no frame runs,
    // but the calling test goes on.
    ASSERT_TRUE(script.ok()) << script.errors.front();
    auto source = std::make_unique<ScriptedInput>(script.events);
    // Taken before the move below gives the source away, so that tests can still ask it whether it
    // has finished.
    source_ = source.get();
    InputSystem::Get().AddBackend(std::move(source));
    world_.RunFrames(frames);
  }

  World world_;
  TapProbe* probe_;
  // Borrowed: the input system owns the source. Null until Play has added one, and then the one
  // added last.
  ScriptedInput* source_ = nullptr;
};

TEST_F(ScriptedInputTest, TapOnANamedObjectReachesItsCollider) {
  // 120 frames are 2 s, enough for the last tap at 1.5 s and its release.
  Play("0.5 tap Box_3\n1.0 tap Box_0\n1.5 tap Raised\n", 120);
  ASSERT_EQ(probe_->taps.size(), 3u);
  // 0.5 s is frame 30 at 60 frames per second.
  EXPECT_EQ(probe_->taps[0].frame, 30);
  EXPECT_EQ(probe_->taps[0].hit, "Box_3");
  EXPECT_EQ(probe_->taps[1].hit, "Box_0");
  EXPECT_EQ(probe_->taps[2].hit, "Raised");
  // A tap holds the button for one frame: presses in 30, 60 and 90 are released in 31, 61 and 91.
  EXPECT_EQ(probe_->releases, (std::vector<int64_t>{31, 61, 91}));
  EXPECT_TRUE(source_->Finished());
}

TEST_F(ScriptedInputTest, PressesDueTogetherGetAFrameEach) {
  // A tap takes two frames, press and release, so three of them starting at 0.1 s, about frame 6,
  // fit well into 20.
  Play("0.1 tap Box_1\n0.1 tap Box_2\n0.1 click 270 480\n", 20);
  ASSERT_EQ(probe_->taps.size(), 3u);
  EXPECT_EQ(probe_->taps[0].hit, "Box_1");
  EXPECT_EQ(probe_->taps[1].hit, "Box_2");
  // Each press waits for the frame after the previous release.
  EXPECT_EQ(probe_->taps[1].frame, probe_->taps[0].frame + 2);
  EXPECT_EQ(probe_->taps[2].frame, probe_->taps[1].frame + 2);
}

TEST_F(ScriptedInputTest, DownMoveUpDrivesTheButtonAndPosition) {
  Play("0.1 down 100 100\n0.1 move 200 150\n0.2 up 250 150\n", 20);
  ASSERT_EQ(probe_->taps.size(), 1u);
  EXPECT_EQ(probe_->releases.size(), 1u);
  // The up line carries its own position, which replaces the (200, 150) of the move.
  EXPECT_EQ(Input::mousePosition(), (Vec3{250, 150, 0}));
}

// Trails the pointer's point on the ground by at most `speed` units a second,
// from an offset, as a dragged tray does.
class Follower final : public Component {
 public:
  // Shifts the object off the pointer's ground point, so a drag that merely put the pointer on the
  // target would leave the object 1.5 away along z.
  Vec3 offset{0, 0, 1.5f};
  float speed = 20;
  bool held = false;

 protected:
  void Update() override {
    // Any press grabs the object, wherever it lands. The release is read second, so a press and
    // release within one frame leave it not held.
    if (Input::GetMouseButtonDown(0)) held = true;
    if (Input::GetMouseButtonUp(0)) held = false;
    if (!held) return;
    const Ray ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
    // Solves origin.y + t * direction.y = 0 for the ground at y = 0. The ray must not run level,
    // which the downward camera takes care of.
    const float t = -ray.origin.y / ray.direction.y;
    const Vec3 goal = ray.origin + ray.direction * t + offset;
    const Vec3 toGo = goal - transform().position();
    const float step = speed * gameObject().world().time().delta_time;
    // Within one step of the goal the object lands on it exactly, which also keeps a zero length
    // out of the division. Farther away it moves by one step, 20 / 60 or about 0.33 units at the
    // default speed.
    transform().SetPosition(toGo.Length() <= step ? goal : transform().position() + toGo * (step / toGo.Length()));
  }
};

TEST_F(ScriptedInputTest, ADragSteersATrailingObjectOntoItsTargetAndReleases) {
  GameObject* tray = world_.CreateGameObject("Tray");
  tray->transform().SetPosition({-5, 0, 0});
  tray->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  tray->AddComponent<Follower>();
  GameObject* slot = world_.CreateGameObject("Slot", &tray->transform());
  // The script drags the slot, but the follower moves its parent, so the slot's 0.5 comes on top
  // of the follower's own offset.
  slot->transform().SetLocalPosition({0, 0, 0.5f});
  LogCapture log;
  // The tray has about 10 units to go, from x = -5 to 5. That takes 0.5 s at 20 units a second,
  // well within the 1.2 s given.
  Play("0.1 drag Tray/Slot Box_5 1.2\n", 100);
  const Vec3 at = slot->transform().position(), goal = world_.Find("Box_5")->transform().position();
  EXPECT_NEAR(at.x, goal.x, 0.05f);
  EXPECT_NEAR(at.z, goal.z, 0.05f);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(probe_->releases.size(), 1u);
  EXPECT_FALSE(log.Contains("did not reach"));
}

TEST_F(ScriptedInputTest, ADragThatCannotArriveInTimeReleasesWithOneWarning) {
  GameObject* tray = world_.CreateGameObject("Tray");
  tray->transform().SetPosition({-5, 0, 0});
  tray->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  // At 1 unit a second the 10 units would take 10 s against the 0.3 s allowed.
  tray->AddComponent<Follower>()->speed = 1;
  LogCapture log;
  Play("0.1 drag Tray Box_5 0.3\n0.2 drag Nobody Box_5\n", 60);
  EXPECT_EQ(log.Count("Input script line 1: drag Tray did not reach Box_5 in time"), 1u);
  EXPECT_TRUE(log.Contains("Input script line 2: drag Nobody skipped"));
  EXPECT_EQ(probe_->releases.size(), 1u);
  EXPECT_TRUE(source_->Finished());
}

TEST_F(ScriptedInputTest, TapOnAMissingObjectIsSkippedWithAWarning) {
  LogCapture log;
  // An inactive object counts as missing, and a skipped line does not hold up the ones after it.
  world_.Find("Box_2")->SetActive(false);
  Play("0.1 tap Nobody\n0.2 tap Box_2\n0.3 tap Box_4\n", 30);
  ASSERT_EQ(probe_->taps.size(), 1u);
  EXPECT_EQ(probe_->taps[0].hit, "Box_4");
  EXPECT_TRUE(log.Contains("Input script line 1: tap Nobody skipped: no active object of that name"));
  EXPECT_TRUE(log.Contains("Input script line 2: tap Box_2 skipped"));
}

TEST_F(ScriptedInputTest, TapBehindTheCameraOrWithoutOneIsSkipped) {
  LogCapture log;
  // Seen from the camera at (0, 25, -25) the box lies at (0, 5, -15). Against the view direction
  // (0, -1, 1) that gives -20, so it is behind.
  world_.Find("Box_1")->transform().SetPosition({0, 30, -40});
  Play("0.1 tap Box_1\n", 10);
  EXPECT_TRUE(log.Contains("tap Box_1 skipped: it is behind the main camera"));
  // The Camera component stays; without the tag it is no longer the main one.
  world_.Find("Main Camera")->SetTag("Untagged");
  InputSystem::Get().AddBackend(std::make_unique<ScriptedInput>(ParseInputScript("0.3 tap Box_3").events));
  world_.RunFrames(20);
  EXPECT_TRUE(log.Contains("tap Box_3 skipped: no main camera"));
  EXPECT_TRUE(probe_->taps.empty());
}

TEST_F(ScriptedInputTest, KeysPressAndRelease) {
  // A key line lets go by itself, while keydown leaves the key held even after the script has
  // finished.
  Play("0.1 key Escape\n0.2 keydown A\n", 20);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(source_->Finished());
}

TEST_F(ScriptedInputTest, ClockLinesMoveTheDeviceClockAtTheirTime) {
  const SystemTime start = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1);
  // This clock runs on the world's time, so its readings depend on the frames run and not on how
  // fast the test executes. The clock is shared, hence the previous one is kept and put back at
  // the end.
  auto previous = DeviceClock::Set(std::make_shared<RunningDeviceClock>(start, [this] { return world_.time().realtime; }));
  // 45 frames are 0.75 s, past the first line but short of the second. The clock then reads the
  // start plus 86400 s plus the 0.75 s run.
  Play("0.5 clock +86400\n1 clock -10800\n", 45);
  // Summed frame steps stray by nanoseconds.
  const auto near = [](SystemTime a, SystemTime b) { return std::chrono::abs(a - b) < std::chrono::microseconds(1); };
  EXPECT_TRUE(near(DeviceClock::Current().Now(), start + std::chrono::seconds(86400) + std::chrono::milliseconds(750)));
  world_.RunFrames(15);
  // 60 frames in all make 1 s, and the two shifts add up: 86400 - 10800 + 1.
  EXPECT_TRUE(near(DeviceClock::Current().Now(), start + std::chrono::seconds(86400 - 10800 + 1)));

  // The system clock cannot be moved: the line is skipped with a warning.
  DeviceClock::Set(nullptr);
  LogCapture log;
  Play("0 clock +60\n", 2);
  EXPECT_EQ(log.Count("clock skipped"), 1u);
  DeviceClock::Set(previous);
}

TEST_F(ScriptedInputTest, ScriptFromAFile) {
  TemporaryDataFolder folder;
  const auto path = folder.Path() / "run.input";
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# from disk\n0.25 tap Box_5\n", f);
    // Closing writes out the buffered text, so it must happen before the script is loaded.
    std::fclose(f);
  }
  const InputScript script = LoadInputScript(path);
  ASSERT_TRUE(script.ok());
  InputSystem::Get().AddBackend(std::make_unique<ScriptedInput>(script.events));
  world_.RunFrames(30);
  ASSERT_EQ(probe_->taps.size(), 1u);
  EXPECT_EQ(probe_->taps[0].hit, "Box_5");
}

}  // namespace
}  // namespace plat
