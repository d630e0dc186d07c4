// Seeded mutations of stored records: loading never crashes, a record that
// still reads is returned field by field, one that does not gives the
// fallback and is set aside, and the store keeps working after either.
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/json/json_codec.h"
#include "platform/storage/open_databases.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "support/every_field_record.h"
#include "support/json_mutator.h"

namespace plat {
namespace {

using tazzle_testing::Item;
using tazzle_testing::Record;

TEST(SaveStoreMutation, AnyStoredTextLoadsAsARecordOrTheFallback) {
  TemporaryDataFolder folder;
  Record sample;
  sample.level = 12;
  sample.coins = 9000;
  sample.lives = 5;
  sample.volume = 0.5f;
  sample.seconds = 12.25;
  sample.nickname = "player";
  sample.lastPlayed = DateTime::FromCalendar(2025, 7, 14, 8, 30, 5);
  sample.items = {{1, "chair"}, {2, "lamp"}};
  sample.slots = {1, 2, 3};
  sample.pinned = Item{3, "oak"};
  sample.decors = {{0, "curtain"}, {4, "rug"}};
  const std::string original = DumpJson(ToJson(sample));
  Record fallback;
  fallback.nickname = "fallback";

  tazzle_testing::JsonMutator mutator(0x5a7eu);
  LogCapture quiet;
  for (int i = 0; i < 50; ++i) {  // each save is a synced transaction
    const std::string mutant = mutator.Mutate(original);
    KeyValueDatabase* database = OpenDatabases::Get("SaveFile.save.sqlite");
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(database->Put("Main", mutant));
    const Record loaded = SaveStore::Load("Main", fallback);
    if (loaded == fallback) continue;
    // A record that read is whole again once saved: it round-trips unchanged.
    ASSERT_TRUE(SaveStore::Save("Main", loaded));
    EXPECT_EQ(SaveStore::Load("Main", fallback), loaded) << mutant.substr(0, 300);
  }
  ASSERT_TRUE(SaveStore::Save("Main", sample));
  EXPECT_EQ(SaveStore::Load("Main", fallback), sample) << "the store still works";
}

}  // namespace
}  // namespace plat
