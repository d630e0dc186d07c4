// A child process plays the shell and changes the level in a loop, each
// change saved by the game manager, and is killed with SIGKILL at a random
// moment; the next load must find a whole record holding a level the child
// had committed (or the one it had in flight).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "board/level_data/level_data_loader.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/player_record_store.h"
#include "meta/shell/shell_objects.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

constexpr int kRounds = 12;
constexpr int32_t kMaxChangesPerChild = 20000;
constexpr int32_t kMaxKillDelayMicroseconds = 20000;

// The child: launches the shell and sets levels 1, 2, 3... reporting each on
// the pipe once its save returned.
[[noreturn]] void RunChild(int report) {
  plat::Log::SetSink([](const plat::LogLine&) {});
  LoadLevelData(TAZZLE_SOURCE_DIR "/data");
  plat::World world;
  GameManager* manager = nullptr;
  {
    plat::World::ConstructionScope scope(world);
    VeltoEngine::Core::BootstrapObjects objects;
    AddShellObjects(objects);
    for (plat::GameObject* object : objects.Build(world))
      if (auto* found = object->GetComponent<GameManager>()) manager = found;
  }
  for (int32_t level = 1; level <= kMaxChangesPerChild; ++level) {
    manager->currentLevel->SetValue(level);
    if (::write(report, &level, sizeof level) != sizeof level) ::_exit(3);
  }
  ::_exit(0);
}

TEST(LevelSaveCrash, AKilledRunLeavesAWholeRecordAtACommittedLevel) {
  plat::TemporaryDataFolder folder;
  plat::XorShiftRandom random(20261227);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    plat::DataFolder::SetRoot(folder.Path());  // no connection of ours is open while the child writes
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      RunChild(fds[1]);
    }
    ::close(fds[1]);
    int32_t acknowledged = 0;
    ASSERT_EQ(::read(fds[0], &acknowledged, sizeof acknowledged), static_cast<ssize_t>(sizeof acknowledged));
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kMaxKillDelayMicroseconds)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    for (int32_t n; ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) acknowledged = n;
    ::close(fds[0]);

    plat::LogCapture log;
    const Loftra::PlayerData record = LoadPlayerRecord(Loftra::PlayerData{});
    EXPECT_TRUE(record.currentLevel == acknowledged || record.currentLevel == acknowledged + 1)
        << record.currentLevel << " after " << acknowledged << " committed changes";
    EXPECT_EQ(record.heartCount, 5) << "a whole record";
    EXPECT_EQ(record.Boosters.size(), 4u);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
