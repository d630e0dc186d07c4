// Seeded mutations of the localisation tables: loading never crashes, and
// whatever survives answers every lookup with a text (the key itself at worst).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "support/json_mutator.h"

namespace plat {
namespace {

const std::filesystem::path kShippedTables = std::filesystem::path(TAZZLE_SOURCE_DIR) / "data" / "localization";

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LocalizationMutation, AnyTableLoadsAndEveryLookupAnswers) {
  TemporaryDataFolder folder;
  std::filesystem::copy(kShippedTables, folder.Path(), std::filesystem::copy_options::recursive);
  LogCapture quiet;
  for (const char* file : {"locales.json", "en.json", "vi.json"}) {
    const std::string original = ReadText(kShippedTables / file);
    // The seed depends only on the file's size, so the same tables give the same mutations and a
    // failure can be repeated.
    tazzle_testing::JsonMutator mutator(0x10ca1u + static_cast<uint32_t>(original.size()));
    for (int i = 0; i < 60; ++i) {
      // The temporary stream closes at the end of the statement, so the file is complete before it
      // is loaded.
      std::ofstream(folder.Path() / file, std::ios::binary | std::ios::trunc) << mutator.Mutate(original);
      // The result is ignored: a damaged table may be refused, as long as lookups still answer.
      Localization::Load(folder.Path());
      // Runs one step past the list at both ends, so invalid choices are tried too. The cast keeps
      // the comparison signed; as an unsigned value, -1 would end the loop at once.
      for (int locale = -1; locale <= static_cast<int>(Localization::AvailableLocales().size()); ++locale) {
        Localization::SelectLocale(locale);
        for (const char* key : {"Play", "Level", "no such key"}) EXPECT_FALSE(Localization::GetString("Game", key).empty());
      }
    }
    // Puts the good text back, so only one file is damaged at a time.
    std::ofstream(folder.Path() / file, std::ios::binary | std::ios::trunc) << original;
  }
  EXPECT_TRUE(Localization::Load(kShippedTables));
}

}  // namespace
}  // namespace plat
