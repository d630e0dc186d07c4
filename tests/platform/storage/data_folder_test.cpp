/*
 * Checks how file names and the root folder are turned into paths. Resolve joins a relative name
 * to the current root or refuses it with a log line; DefaultRoot derives a root from environment
 * variables; Root creates the folder that SetRoot merely named. The environment is shared by the
 * whole process, so tests change it through a scope that restores it.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    // A variable that was not set before is removed again, not left as an empty string.
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Not copied: the name must outlive this object, as the literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, NamesStayInsideTheFolder) {
  TemporaryDataFolder folder;
  EXPECT_EQ(DataFolder::Resolve("levelconfig.json"), folder.Path() / "levelconfig.json");
  EXPECT_EQ(DataFolder::Resolve("KVBJson/LevelDiff3.json"), folder.Path() / "KVBJson/LevelDiff3.json");
  EXPECT_EQ(DataFolder::Resolve("a/./b.json"), folder.Path() / "a/b.json");

  LogCapture log;
  // "a/.." and "." stay inside but name the folder itself, so they are refused too. The last name
  // is given its length, or it would end at the null character.
  const std::string_view refused[] = {"", "/etc/passwd", "../x.json", "a/../../x", "a/..", "..", ".", "dir/",
                                      std::string_view("x\0y", 3)};
  for (std::string_view name : refused) EXPECT_EQ(DataFolder::Resolve(name), std::nullopt) << name;
  EXPECT_EQ(log.Count("refused"), std::size(refused));
}

TEST(DataFolder, DefaultIsTheXdgDataFolder) {
  ScopedEnvironment home("HOME", "/home/lan");
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataFolder::DefaultRoot(), "/data/xdg/tazzle");
  }
  // An empty or relative value counts as unset, so HOME decides.
  for (const char* ignored : {"", "relative/dir"}) {
    ScopedEnvironment xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(DataFolder::DefaultRoot(), "/home/lan/.local/share/tazzle");
  }
  ScopedEnvironment unset("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::DefaultRoot(), "/home/lan/.local/share/tazzle");
}

TEST(DataFolder, IsCreatedOnFirstUse) {
  TemporaryDataFolder parent;
  const auto root = parent.Path() / "nested" / "data";
  DataFolder::SetRoot(root);
  // Must come before the call to Root, which creates both missing levels.
  EXPECT_FALSE(std::filesystem::exists(root));
  EXPECT_EQ(DataFolder::Root(), root);
  EXPECT_TRUE(std::filesystem::is_directory(root));
}

}  // namespace
}  // namespace plat
