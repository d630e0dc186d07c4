// Saves made in one group land together: a process killed before the group
// ends leaves none of them, one killed after leaves all; groups nest.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/data_folder.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

TEST(SaveGroup, AKillBeforeTheGroupEndsLeavesNoneOfItsSaves) {
  for (const bool killInside : {true, false}) {
    SCOPED_TRACE(killInside ? "killed inside" : "killed after");
    TemporaryDataFolder folder;
    SaveStore::Save("A", 1);
    DataFolder::SetRoot(folder.Path());  // the child opens its own connection
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      {
        SaveGroup group;
        SaveStore::Save("A", 2);
        {
          SaveGroup inner;  // nested: commits nothing by itself
          SaveStore::Save("B", 2);
        }
        if (killInside) raise(SIGKILL);
      }
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    DataFolder::SetRoot(folder.Path());  // reopens the file the child wrote
    EXPECT_EQ(SaveStore::Load("A", 0), killInside ? 1 : 2);
    EXPECT_EQ(SaveStore::Load("B", 0), killInside ? 0 : 2);
  }
}

TEST(SaveGroup, SavesInAGroupReadBackAtOnce) {
  TemporaryDataFolder folder;
  SaveGroup group;
  SaveStore::Save("A", 5);
  EXPECT_EQ(SaveStore::Load("A", 0), 5);
  EXPECT_TRUE(group.Commit());
  EXPECT_TRUE(group.Commit());  // once only
  EXPECT_EQ(SaveStore::Load("A", 0), 5);
}

}  // namespace
}  // namespace plat
