// One save of the player record under "Main" as the game manager writes it
// on every change: 1,000 owned decor item ids, every decor category placed
// and the four booster entries.
#include <benchmark/benchmark.h>

#include <string>

#include "meta/player_record/player_data.h"
#include "meta/shell/player_record_store.h"
#include "platform/json/json_text.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

Qorv::Loftra::PlayerData LargeRecord() {
  Qorv::Loftra::PlayerData record;
  record.currentLevel = 240;
  record.heartCount = 5;
  for (int i = 0; i < 1000; ++i) record.items.push_back("decor_item_" + std::to_string(i));
  for (Qorv::Loftra::CategoryDecorate category : Qorv::Loftra::kCategoryDecorates)
    record.decors[category] = "decor_item_" + std::to_string(static_cast<int>(category) * 7);
  for (int32_t id = 0; id < 4; ++id) record.Boosters.push_back({id, id + 2});
  return record;
}

void BM_SavePlayerRecordWithThousandItems(benchmark::State& state) {
  plat::TemporaryDataFolder folder;
  Qorv::Loftra::PlayerData record = LargeRecord();
  for (auto _ : state) {
    ++record.money;
    benchmark::DoNotOptimize(Qorv::Tazzle::SavePlayerRecord(record));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plat::ToJsonText(record).size()));
}
BENCHMARK(BM_SavePlayerRecordWithThousandItems)->Unit(benchmark::kMicrosecond);

}  // namespace
