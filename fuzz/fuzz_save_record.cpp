// A stored save record read back as the save store reads it: the text of a
// key parsed and read into a record of every field kind.
#include <cstdint>

#include "fuzz_support.h"
#include "support/every_field_record.h"
#include "platform/json/json_codec.h"
#include "platform/json/json_parse.h"

using tazzle_testing::Record;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  tazzle_fuzz::ShippedSet();
  const auto json = plat::ParseJsonText<plat::Json>(tazzle_fuzz::Text(bytes, size));
  if (!json) return 0;
  Record record;
  if (plat::FromJson(*json, record, "Main")) (void)plat::DumpJson(plat::ToJson(record));
  return 0;
}
