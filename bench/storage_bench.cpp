// One save of a 2 KB record: through the save store (one SQLite transaction,
// its write-ahead log flushed at commit) against writing the same record as a
// JSON file by temporary file, fsync and rename.
#include <benchmark/benchmark.h>

#include "platform/json/json_text.h"
#include "platform/storage/json_file.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

struct Stock {
  int32_t id = 0;
  int32_t count = 0;
  std::string label;
  void Fields(auto& f) { f("id", id)("count", count)("label", label); }
};

struct Record {
  int32_t currentLevel = 1;
  int32_t money = 0;
  std::vector<std::string> items;
  std::vector<Stock> Boosters;
  void Fields(auto& f) { f("currentLevel", currentLevel)("money", money)("items", items)("Boosters", Boosters); }
};

Record TwoKilobyteRecord() {
  Record record;
  for (int32_t i = 0; plat::ToJsonText(record).size() < 2048; ++i) {
    record.items.push_back("decor_item_" + std::to_string(i));
    record.Boosters.push_back({i, i * 3, "booster_" + std::to_string(i)});
  }
  return record;
}

void BM_SaveStoreSave2KbRecord(benchmark::State& state) {
  plat::TemporaryDataFolder folder;
  Record record = TwoKilobyteRecord();
  for (auto _ : state) {
    ++record.money;
    benchmark::DoNotOptimize(plat::SaveStore::Save("Main", record));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plat::ToJsonText(record).size()));
}
BENCHMARK(BM_SaveStoreSave2KbRecord)->Unit(benchmark::kMicrosecond);

void BM_JsonFileFsyncRename2KbRecord(benchmark::State& state) {
  plat::TemporaryDataFolder folder;
  Record record = TwoKilobyteRecord();
  for (auto _ : state) {
    ++record.money;
    benchmark::DoNotOptimize(plat::JsonFile::Save("Main.json", record));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plat::ToJsonText(record).size()));
}
BENCHMARK(BM_JsonFileFsyncRename2KbRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
