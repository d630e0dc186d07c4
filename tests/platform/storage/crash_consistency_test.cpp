// A child process writes a stream of saves and is killed (SIGKILL) at a
// random moment; afterwards every key must hold the value of the last save the
// child saw committed, or of the one it had in flight, and nothing may be torn.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

constexpr int kRounds = 20;
constexpr int kKeys = 4;
constexpr int64_t kMaxSavesPerChild = 20000;
constexpr int32_t kMaxKillDelayMicroseconds = 15000;

// A value whose payload is derived from its counter, so a torn or mixed write
// cannot pass for a whole one.
struct Counter {
  int64_t value = 0;
  std::string payload;
  void Fields(auto& f) { f("value", value)("payload", payload); }
};

std::string PayloadFor(int64_t value) {
  return std::string(static_cast<size_t>(2000 + value % 97), static_cast<char>('a' + value % 26));
}

std::string KeyName(int key) { return "counter" + std::to_string(key); }

// Runs a child that calls `save(n)` for n = 0, 1, ... and reports each n on a
// pipe once it returned; kills it after a random delay. Returns the last n reported.
template <typename Save>
int64_t RunAndKill(Save save, XorShiftRandom& random) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    for (int64_t n = 0; n < kMaxSavesPerChild; ++n) {
      if (!save(n)) ::_exit(2);
      if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  int64_t last = -1;
  // Let the child get going, then kill it at a moment of the random's choosing.
  EXPECT_EQ(::read(fds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
  std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kMaxKillDelayMicroseconds)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
  for (int64_t n; ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) last = n;
  ::close(fds[0]);
  return last;
}

class CrashConsistencyTest : public ::testing::Test {
 protected:
  // No connection of ours may be open while a child writes.
  void CloseStores() { DataFolder::SetRoot(folder_.Path()); }

  TemporaryDataFolder folder_;
  XorShiftRandom random_{20240611};
};

TEST_F(CrashConsistencyTest, EveryKeyHoldsItsOldOrNewValueAfterAKill) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string file = "Crash" + std::to_string(round);
    CloseStores();
    // Save n writes counter n % kKeys with value n / kKeys + 1.
    const int64_t acknowledged = RunAndKill(
        [&](int64_t n) {
          const int64_t value = n / kKeys + 1;
          return SaveStore::Save(KeyName(static_cast<int>(n % kKeys)), Counter{value, PayloadFor(value)}, file);
        },
        random_);

    LogCapture log;
    const int64_t in_flight = acknowledged + 1;
    for (int key = 0; key < kKeys; ++key) {
      const int64_t committed = acknowledged >= key ? (acknowledged - key) / kKeys + 1 : 0;
      const Counter stored = SaveStore::Load(KeyName(key), Counter{}, file);
      const bool in_flight_landed = in_flight % kKeys == key && stored.value == committed + 1;
      if (!in_flight_landed) {
        EXPECT_EQ(stored.value, committed) << KeyName(key) << " after " << acknowledged << " saves";
      }
      EXPECT_EQ(stored.payload, stored.value ? PayloadFor(stored.value) : "");
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  }
}

TEST_F(CrashConsistencyTest, KeysSavedTogetherAreAllOldOrAllNewAfterAKill) {
  for (int round = 0; round < kRounds / 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string file = "Together" + std::to_string(round);
    CloseStores();
    const int64_t acknowledged = RunAndKill(
        [&](int64_t n) {
          const int64_t value = n + 1;
          return SaveStore::SaveAll({{"day", ToJson(value)}, {"time", ToJson(Counter{value, PayloadFor(value)})}},
                                    file);
        },
        random_);

    const int64_t day = SaveStore::Load("day", int64_t{0}, file);
    const Counter time = SaveStore::Load("time", Counter{}, file);
    EXPECT_TRUE(day == acknowledged + 1 || day == acknowledged + 2) << day << " after " << acknowledged;
    EXPECT_EQ(time.value, day) << "both keys come from one save";
    EXPECT_EQ(time.payload, PayloadFor(day));
  }
}

TEST_F(CrashConsistencyTest, ADataFileHoldsTheOldOrTheNewContentAfterAKill) {
  auto content = [](int64_t n) { return std::string(200000 + n % 7, static_cast<char>('a' + n % 26)); };
  for (int round = 0; round < kRounds / 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int64_t acknowledged =
        RunAndKill([&](int64_t n) { return DataFile::Write("levelconfig.json", content(n)); }, random_);
    const std::optional<std::string> read = DataFile::Read("levelconfig.json");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == content(acknowledged) || *read == content(acknowledged + 1)) << read->size();
  }
}

}  // namespace
}  // namespace plat
