#pragma once
// A text of data that is either written out or looked up in the string tables.
#include <string>

#include "platform/localization/localized_string.h"

namespace Qorv::Tazzle {

struct LocalizeString {
  std::string text;
  bool useLocalize = false;
  plat::LocalizedString localize;

  // The localized lookup when useLocalize is set, else `text`.
  std::string Value() const { return useLocalize ? localize.GetLocalizedString() : text; }
};

}  // namespace Qorv::Tazzle
