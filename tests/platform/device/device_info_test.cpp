/*
 * Checks the facts about the device that a game can ask for: a stored unique identifier, the
 * language in a POSIX locale name, network reachability, the application version and the log
 * switch. The identifier is kept in Preferences, so those tests put a TemporaryDataFolder in scope
 * first, and a second folder then acts as another device. Reachability and the log switch are
 * static state, and the last test leaves them at not reachable and on.
 */
#include "platform/device/device_info.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

TEST(DeviceInfo, IdentifierIsMadeOnceAndSurvivesReopeningTheStore) {
  std::string first;
  {
    TemporaryDataFolder folder;
    first = DeviceInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    // Setting the root to the same folder again reopens the store, so an equal identifier must
    // have been saved there.
    DataFolder::SetRoot(folder.Path());
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), first);
    EXPECT_EQ(Preferences::GetString("DeviceUniqueIdentifier"), first);
  }
  TemporaryDataFolder other_device;
  EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(), first);
}

TEST(DeviceInfo, AMangledStoredIdentifierIsReplaced) {
  TemporaryDataFolder folder;
  // Nine characters with dashes cannot pass as 32 hex digits, so a new identifier is made, and the
  // repeated call below shows that it is kept.
  Preferences::SetString("DeviceUniqueIdentifier", "not-an-id");
  const std::string id = DeviceInfo::DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
}

TEST(DeviceInfo, LanguageOfPosixLocaleNames) {
  // The language is the leading letters in lower case, so "DE_de@euro" gives "de"; "C" and "POSIX"
  // name no language and give an empty string.
  const std::pair<const char*, const char*> cases[] = {
      {"vi_VN.UTF-8", "vi"}, {"en_US", "en"}, {"DE_de@euro", "de"}, {"fil_PH", "fil"}, {"pt", "pt"},
      {"C", ""},             {"POSIX", ""},   {"C.UTF-8", ""},      {"", ""},          {"12_34", ""}};
  for (const auto& [name, language] : cases) EXPECT_EQ(DeviceInfo::LanguageOfLocaleName(name), language) << name;
}

TEST(DeviceInfo, ReachabilityVersionAndLogSwitch) {
  EXPECT_EQ(DeviceInfo::Reachability(), InternetReachability::NotReachable);
  DeviceInfo::SetReachability(InternetReachability::ViaLocalAreaNetwork);
  EXPECT_EQ(DeviceInfo::Reachability(), InternetReachability::ViaLocalAreaNetwork);
  DeviceInfo::SetReachability(InternetReachability::NotReachable);

  EXPECT_FALSE(DeviceInfo::ApplicationVersion().empty());

  LogCapture log;
  DeviceInfo::SetLogEnabled(false);
  EXPECT_FALSE(DeviceInfo::LogEnabled());
  Log::Info("hidden");
  Log::Warning("shown");
  DeviceInfo::SetLogEnabled(true);
  Log::Info("shown too");
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_FALSE(log.Contains("hidden"));
}

}  // namespace
}  // namespace plat
