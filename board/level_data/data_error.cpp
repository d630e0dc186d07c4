/*
 * Joins the parts of a refusal into one line, skipping an absent level or empty field.
 */
#include "board/level_data/data_error.h"

namespace Qorv::Tazzle {

std::string DataError::ToString() const {
  std::string text = file;
  if (level) text += ": level " + std::to_string(*level);
  if (!field.empty()) text += ": " + field;
  return text + ": " + message;
}

}  // namespace Qorv::Tazzle
