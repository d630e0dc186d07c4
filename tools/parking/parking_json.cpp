/*
 * Turns JSON text into level records and back. Parse catches syntax errors, then a StrictReader
 * walks the tree and fills the records in place, remembering its first error; from then on its
 * typed readers do nothing. The two public parsers look at that error once the walk is over and
 * drop the half-filled result if it is set. The writing functions repeat the key names the readers
 * look up, so a renamed key has to change on both sides.
 */
#include "tools/parking/parking_json.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Runtime::Manager::Data {
namespace {

using plat::Json;
using Runtime::Definition::EntityColorType;

// Reads members of objects, keeping the first error.
class StrictReader {
 public:
  // Empty means no failure so far. It is also the stop flag: the typed readers return early once
  // it is set.
  std::string error;

  // Callers return when this is false, because the member lookups that follow expect an object.
  bool Object(const Json& value, const std::string& path) {
    if (value.is_object()) return true;
    Fail(path, "expected an object");
    return false;
  }
  // The pointer refers into `object`, so it must not outlive it. A null result means the key is
  // absent, which the typed readers treat as "keep the default".
  const Json* Member(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }
  // Leaves `out` untouched when the key is missing, the value is rejected or an earlier read
  // failed. A number written with a fraction, even 1.0, is not an integer here and gives the
  // error.
  void Int32(const Json& object, std::string_view key, const std::string& path, int32_t& out) {
    const Json* v = Member(object, key);
    if (!v || !error.empty()) return;
    if (v->is_number_integer() && std::in_range<int32_t>(v->get<int64_t>())) out = static_cast<int32_t>(v->get<int64_t>());
    else if (v->is_number_unsigned() && v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      out = static_cast<int32_t>(v->get<uint64_t>());
    else Fail(Join(path, key), "expected an integer in the int32 range");
  }
  void Float(const Json& object, std::string_view key, const std::string& path, float& out) {
    const Json* v = Member(object, key);
    if (!v || !error.empty()) return;
    // A value that is not a number becomes NaN, and any comparison with NaN is false, so the
    // single range test below sends both wrong types and numbers too large for a float, such as
    // 1e39, to the error.
    const double number = v->is_number() ? v->get<double>() : std::numeric_limits<double>::quiet_NaN();
    if (std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())) out = static_cast<float>(number);
    else Fail(Join(path, key), "expected a number in the float range");
  }
  // Only the JSON literals count; 0, 1 and "true" are errors.
  void Bool(const Json& object, std::string_view key, const std::string& path, bool& out) {
    const Json* v = Member(object, key);
    if (!v || !error.empty()) return;
    if (v->is_boolean()) out = v->get<bool>();
    else Fail(Join(path, key), "expected true or false");
  }
  void String(const Json& object, std::string_view key, const std::string& path, std::string& out) {
    const Json* v = Member(object, key);
    if (!v || !error.empty()) return;
    if (v->is_string()) out = v->get<std::string>();
    else Fail(Join(path, key), "expected a string");
  }
  // The components are read one by one into the existing vector, so {"y": 2} changes y alone and
  // leaves x and z at their defaults, which for localScale are 1.
  void Vector(const Json& object, std::string_view key, const std::string& path, plat::Vec3& out) {
    const Json* v = Member(object, key);
    if (!v || !error.empty() || !Object(*v, Join(path, key))) return;
    Float(*v, "x", Join(path, key), out.x);
    Float(*v, "y", Join(path, key), out.y);
    Float(*v, "z", Join(path, key), out.z);
  }
  // Calls `read(element, path)` for each element of the array member.
  template <typename Fn>
  void Array(const Json& object, std::string_view key, const std::string& path, Fn&& read) {
    const Json* v = Member(object, key);
    if (!v || !error.empty()) return;
    if (!v->is_array()) {
      Fail(Join(path, key), "expected an array");
      return;
    }
    // Checking the error in the loop condition ends the walk at the first bad element, so later
    // ones are not read and cannot add entries to the caller's list.
    for (size_t i = 0; i < v->size() && error.empty(); ++i)
      read((*v)[i], Join(path, key) + "[" + std::to_string(i) + "]");
  }

  // Builds the location shown in errors: an empty path and "levels" give "levels", while
  // "levels[0]" and "vehicles" give "levels[0].vehicles".
  static std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }

 private:
  // Later failures are dropped, so the message names the first problem met in reading order.
  void Fail(const std::string& path, std::string_view message) {
    if (error.empty()) error = path + ": " + std::string(message);
  }
};

// Turns the library's exception into an empty result plus its message, so the public parsers
// report bad syntax the same way as a bad value.
std::optional<Json> Parse(std::string_view text, std::string& error) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

// Serves both the import file, with an empty path, and the "levelData" member of the asset file.
// The empty path is replaced by "the document" only for the root's own error; nested paths start
// directly at the key.
void ReadSample(StrictReader& reader, const Json& value, const std::string& path, SampleData& out) {
  if (!reader.Object(value, path.empty() ? "the document" : path)) return;
  reader.Int32(value, "levelIndex", path, out.levelIndex);
  reader.Array(value, "vehiclesData", path, [&](const Json& element, const std::string& at) {
    // Added before the element is checked, so a bad element leaves a default entry behind. That
    // does not reach the caller, because the recorded error discards the whole sample. The
    // reference stays valid since the list does not grow again until the next element.
    VehicleData& v = out.vehiclesData.emplace_back();
    if (!reader.Object(element, at)) return;
    reader.Int32(element, "vehicleUid", at, v.vehicleUid);
    reader.Int32(element, "vehicleType", at, v.vehicleType);
    reader.Bool(element, "isHideCar", at, v.isHideCar);
    reader.Int32(element, "colorTypeValue", at, v.colorTypeValue);
    reader.Float(element, "localPosValueX", at, v.localPosValueX);
    reader.Float(element, "localPosValueY", at, v.localPosValueY);
    reader.Float(element, "localPosValueZ", at, v.localPosValueZ);
    reader.Float(element, "localRotValueX", at, v.localRotValueX);
    reader.Float(element, "localRotValueY", at, v.localRotValueY);
    reader.Float(element, "localRotValueZ", at, v.localRotValueZ);
  });
}

// Must keep the x, y, z members that StrictReader::Vector looks up.
Json Vector(plat::Vec3 v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

Json SampleJson(const SampleData& sample) {
  // Starts as an explicit array so that a sample without vehicles is written as [] and not as
  // null, which the reader would reject as "expected an array".
  Json vehicles = Json::array();
  for (const VehicleData& v : sample.vehiclesData)
    vehicles.push_back({{"vehicleUid", v.vehicleUid},
                        {"vehicleType", v.vehicleType},
                        {"isHideCar", v.isHideCar},
                        {"colorTypeValue", v.colorTypeValue},
                        {"localPosValueX", v.localPosValueX},
                        {"localPosValueY", v.localPosValueY},
                        {"localPosValueZ", v.localPosValueZ},
                        {"localRotValueX", v.localRotValueX},
                        {"localRotValueY", v.localRotValueY},
                        {"localRotValueZ", v.localRotValueZ}});
  return Json{{"levelIndex", sample.levelIndex}, {"vehiclesData", std::move(vehicles)}};
}

}  // namespace

// Writes `error` only on failure and does not clear it on success, so callers should judge by the
// returned optional.
std::optional<SampleData> ParseSampleData(std::string_view text, std::string& error) {
  const std::optional<Json> document = Parse(text, error);
  if (!document) return std::nullopt;
  StrictReader reader;
  SampleData sample;
  ReadSample(reader, *document, "", sample);
  if (!reader.error.empty()) {
    error = reader.error;
    return std::nullopt;
  }
  return sample;
}

std::optional<ParkingAssetContent> ParseParkingAsset(std::string_view text, std::string& error) {
  const std::optional<Json> document = Parse(text, error);
  if (!document) return std::nullopt;
  StrictReader reader;
  ParkingAssetContent content;
  // The root is checked separately because the lookups of "levels" and "levelData" below need an
  // object.
  if (!reader.Object(*document, "the document")) {
    error = reader.error;
    return std::nullopt;
  }
  reader.Array(*document, "levels", "", [&](const Json& element, const std::string& at) {
    // This reference is captured by the nested callbacks. It stays valid because content.levels
    // grows only when the outer callback runs for the next element.
    VehicleParkingAreaLevelData& level = content.levels.emplace_back();
    if (!reader.Object(element, at)) return;
    reader.String(element, "contextLevelId", at, level.contextLevelId);
    reader.Array(element, "vehicles", at, [&](const Json& entry, const std::string& path) {
      VehicleParkingData& v = level.vehicles.emplace_back();
      if (!reader.Object(entry, path)) return;
      // Read as a plain integer first, since Int32 writes to an int32_t. A missing colorType gives
      // 0, which is A. The enum has int32_t as its fixed underlying type, so the cast is defined
      // for any value read.
      int32_t colour = 0;
      reader.Int32(entry, "vehicleUid", path, v.vehicleUid);
      reader.Int32(entry, "vehicleType", path, v.vehicleType);
      reader.Int32(entry, "colorType", path, colour);
      v.colorType = static_cast<EntityColorType>(colour);
      reader.Vector(entry, "localPos", path, v.localPos);
      reader.Vector(entry, "localRot", path, v.localRot);
      reader.Vector(entry, "localScale", path, v.localScale);
      reader.Bool(entry, "isHideCar", path, v.isHideCar);
      reader.Int32(entry, "collectToolGUID", path, v.collectToolGUID);
    });
    reader.Array(element, "collectToolGUIDs", at, [&](const Json& id, const std::string& path) {
      int32_t value = 0;
      // Int32 reads members of objects, but these ids are bare array elements, so each is wrapped
      // in a one-member object to reuse the same range check. An error path therefore ends in
      // ".id", as in "levels[0].collectToolGUIDs[1].id", although the file has no such key.
      const Json holder{{"id", id}};
      reader.Int32(holder, "id", path, value);
      level.collectToolGUIDs.push_back(value);
    });
  });
  // Optional: without the key, content.levelData stays an empty sample with levelIndex 0.
  if (const Json* sample = reader.Member(*document, "levelData"))
    ReadSample(reader, *sample, "levelData", content.levelData);
  if (!reader.error.empty()) {
    error = reader.error;
    return std::nullopt;
  }
  return content;
}

// Colours go out as their numbers, matching the integer read in ParseParkingAsset.
std::string ParkingAssetJson(const ParkingAssetContent& content) {
  Json levels = Json::array();
  for (const VehicleParkingAreaLevelData& level : content.levels) {
    Json vehicles = Json::array();
    for (const VehicleParkingData& v : level.vehicles)
      vehicles.push_back({{"vehicleUid", v.vehicleUid},
                          {"vehicleType", v.vehicleType},
                          {"colorType", static_cast<int32_t>(v.colorType)},
                          {"localPos", Vector(v.localPos)},
                          {"localRot", Vector(v.localRot)},
                          {"localScale", Vector(v.localScale)},
                          {"isHideCar", v.isHideCar},
                          {"collectToolGUID", v.collectToolGUID}});
    levels.push_back({{"contextLevelId", level.contextLevelId},
                      {"vehicles", std::move(vehicles)},
                      {"collectToolGUIDs", level.collectToolGUIDs}});
  }
  return plat::DumpJson(Json{{"levels", std::move(levels)}, {"levelData", SampleJson(content.levelData)}}, 2);
}

}  // namespace Runtime::Manager::Data
