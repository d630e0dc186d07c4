#pragma once
// The week's saved mission progress, stored whole under "WeekMainMission".
#include <string>
#include <vector>

#include "platform/storage/date_time.h"

namespace Qorv::Tazzle {

inline constexpr const char* kWeekMainMissionKey = "WeekMainMission";

// Progress of one mission: its count over its target (may pass 1).
struct MissionData {
  std::string id;
  float progress = 0;
  bool claimed = false;  // kept for the stored form; nothing sets it
  void Fields(auto& f) { f("id", id)("progress", progress)("claimed", claimed); }
  bool operator==(const MissionData&) const = default;
};

struct MainMissionData {
  std::vector<MissionData> data;  // one entry per mission id met this week
  bool claimed1 = false;          // gift 1 taken
  bool claimed2 = false;          // gift 2 taken
  plat::DateTime timeStart;       // the start of the week, local time
  void Fields(auto& f) { f("data", data)("claimed1", claimed1)("claimed2", claimed2)("timeStart", timeStart); }
  bool operator==(const MainMissionData&) const = default;
};

}  // namespace Qorv::Tazzle
