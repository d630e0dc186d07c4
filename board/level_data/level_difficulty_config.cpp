/*
 * Turns stored progress bands into plain numbers and picks the item a level plays. The getters
 * pass the stored integer and the caller's levelIndex to IntegerEncryptor, so that argument has to
 * be the levelIndex of the item holding the band. Colour lists are split, parsed and then decoded
 * part by part.
 */
#include "board/level_data/level_difficulty_config.h"

#include <charconv>

#include "board/level_data/integer_encryptor.h"
#include "board/level_data/level_number.h"
#include "platform/log/log.h"

namespace Runtime::Config {

using Encryption::IntegerEncryptor;

int32_t ProgressColorCodeData::GetDecryptedLPPValue(int32_t levelIndex) const {
  return IntegerEncryptor::Decode(lppValue, levelIndex);
}

std::vector<int32_t> ProgressColorCodeData::GetDecryptedColorCodes(int32_t levelIndex) const {
  std::vector<int32_t> codes;
  for (std::string_view part : SplitColorCodes(ccsValue)) {
    // A skipped part leaves no gap, so the result can be shorter than the text's list and
    // positions may shift.
    if (auto code = ParseColorCode(part)) {
      codes.push_back(IntegerEncryptor::Decode(*code, levelIndex));
    } else {
      plat::Log::Warning("Colour band part \"" + std::string(part) + "\" is not an integer; skipped");
    }
  }
  return codes;
}

int32_t ProgressGroupCountData::GetDecryptedLPPValue(int32_t levelIndex) const {
  return IntegerEncryptor::Decode(lppValue, levelIndex);
}

int32_t ProgressGroupCountData::GetDecryptedGCValue(int32_t levelIndex) const {
  return IntegerEncryptor::Decode(gcValue, levelIndex);
}

const LevelDifficultyConfigItem* LevelDifficultyConfig::ItemFor(int32_t levelNumber) const {
  // With 3 items, level 5 gives (5 - 1) mod 3 = 1, the second item. The pointer refers into items
  // and dies when that vector reallocates.
  const auto index = Qorv::Tazzle::WrappedLevelIndex(levelNumber, items.size());
  return index ? &items[*index] : nullptr;
}

// The views point into the caller's text, which must outlive them. "4,,7" gives "4", "" and "7";
// an empty text gives one empty part.
std::vector<std::string_view> SplitColorCodes(std::string_view ccsValue) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = ccsValue.find(',', start);
    if (comma == std::string_view::npos) {
      parts.push_back(ccsValue.substr(start));
      return parts;
    }
    parts.push_back(ccsValue.substr(start, comma - start));
    start = comma + 1;
  }
}

std::optional<int32_t> ParseColorCode(std::string_view part) {
  const auto first = part.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  part = part.substr(first, part.find_last_not_of(' ') - first + 1);
  // std::from_chars takes a minus but no plus, so the plus is removed by hand; the second check
  // keeps "+-5" from passing as -5.
  if (part.front() == '+') {
    part.remove_prefix(1);
    if (part.empty() || part.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // Overflow sets the error, while "12x" parses as 12 and is caught only because end stops before
  // the x.
  if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace Runtime::Config
