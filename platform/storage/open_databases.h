#pragma once
// The databases behind the save store and the preferences: one per file of
// the data folder, opened on first use and kept open until the folder changes.
#include <string_view>

#include "platform/storage/key_value_database.h"

namespace plat {

class OpenDatabases {
 public:
  // The database file `file_name` of the data folder; nullptr (logged) when
  // the name would leave the folder.
  static KeyValueDatabase* Get(std::string_view file_name);
  // Closes every database; the next Get reopens under the current data folder.
  static void CloseAll();
};

}  // namespace plat
