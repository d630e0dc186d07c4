#pragma once
// What the tray board needs of the shared player record: the level a run
// starts at, the coins, and the record's change event (which saves it).
#include <cstdint>
#include <memory>

namespace Qorv::Loftra {

class PlayerRecordPort {
 public:
  virtual ~PlayerRecordPort() = default;
  virtual int32_t CurrentLevel() const = 0;
  virtual int32_t Money() const = 0;
  // Adds coins and announces the change (the record is saved at once).
  virtual void AddMoney(int32_t coins) = 0;
  virtual void RaiseChanged() = 0;
};

// A record kept in memory: level 1 and no coins in a fresh run.
class MemoryPlayerRecord final : public PlayerRecordPort {
 public:
  int32_t CurrentLevel() const override { return level_; }
  int32_t Money() const override { return money_; }
  void AddMoney(int32_t coins) override {
    money_ = static_cast<int32_t>(static_cast<uint32_t>(money_) + static_cast<uint32_t>(coins));
    RaiseChanged();
  }
  void RaiseChanged() override { ++changes_; }
  int32_t Changes() const { return changes_; }

 private:
  int32_t level_ = 1;
  int32_t money_ = 0;
  int32_t changes_ = 0;
};

}  // namespace Qorv::Loftra
