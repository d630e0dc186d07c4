// A child process claims daily rewards in a loop, a day of its manual clock
// apart, and is killed with SIGKILL at a random moment: the stored day and
// claim time must always come from the same claim.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "meta/daily_reward/box_daily_reward.h"
#include "board/level_data/level_data_loader.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/shell/shell_objects.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_store.h"
#include "platform/time/device_clock.h"

namespace Qorv::Tazzle {
namespace {

constexpr int kRounds = 8;
constexpr int32_t kMaxClaimsPerChild = 20000;
constexpr int32_t kMaxKillDelayMicroseconds = 20000;
constexpr int32_t kCycle = 8;  // seven claims, then the child starts the cycle again

plat::SystemTime Start() {
  plat::SystemTime start;
  plat::ParseLocalDateTime("2027-03-01T09:00:00", start);
  return start;
}

// Claim k happens at Start() + k days. Every eighth step stores day 1 and
// "never" (itself one transaction), so the claims go on.
[[noreturn]] void RunChild(int report) {
  plat::Log::SetSink([](const plat::LogLine&) {});
  auto clock = std::make_shared<plat::ManualDeviceClock>(Start());
  plat::DeviceClock::Set(clock);
  LoadLevelData(TAZZLE_SOURCE_DIR "/data");
  LoadDailyRewardData(TAZZLE_SOURCE_DIR "/data");
  plat::World world;
  {
    plat::World::ConstructionScope scope(world);
    VeltoEngine::Core::BootstrapObjects objects;
    AddShellObjects(objects);
    objects.Build(world);
  }
  BoxDailyReward* box = BoxDailyReward::Find();
  box->Show();
  for (int32_t k = 0; k < kMaxClaimsPerChild; ++k) {
    if (k % kCycle == kCycle - 1) {
      SaveDailyRewardClaim(1, plat::DateTime::MinValue());
      box->Show();
    } else {
      box->Claim();
    }
    if (::write(report, &k, sizeof k) != sizeof k) ::_exit(3);
    clock->Advance(std::chrono::hours(24));
  }
  ::_exit(0);
}

TEST(DailyClaimCrash, AKilledClaimLeavesBothKeysOldOrBothNew) {
  plat::TemporaryDataFolder folder;
  plat::XorShiftRandom random(20270301);
  const int64_t start = plat::DateTime::FromLocalTime(Start()).Ticks();
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    plat::DataFolder::SetRoot(folder.Path());  // no connection of ours is open while the child writes
    plat::SaveStore::DeleteFile();
    plat::DataFolder::SetRoot(folder.Path());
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
    const int32_t day = plat::SaveStore::Load(kSaveDailyRewardKey, 0);
    const int64_t ticks = plat::SaveStore::Load(kSaveDailyRewardTimeKey, int64_t{-1});
    if (ticks == 0) {
      EXPECT_EQ(day, 1) << "a new cycle";
    } else {
      const int64_t k = (ticks - start) / plat::TimeSpan::kTicksPerDay;
      EXPECT_EQ(ticks, start + k * plat::TimeSpan::kTicksPerDay);
      EXPECT_TRUE(k == acknowledged || k == acknowledged + 1)
          << "claim " << k << " after " << acknowledged << " acknowledged steps";
      EXPECT_EQ(day, static_cast<int32_t>(k % kCycle) + 2) << "the day of claim " << k;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
