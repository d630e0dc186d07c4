#pragma once
// A reference to one localized text (string table and key), and a binding that
// keeps a label's text in step with it.
#include <functional>
#include <string>

#include "platform/localization/localization.h"

namespace plat {

struct LocalizedString {
  std::string table;
  std::string key;

  bool IsEmpty() const { return key.empty(); }
  // The text in the selected locale, else in English, else the key.
  std::string GetLocalizedString() const { return Localization::GetString(table, key); }
  void Fields(auto& f) { f("table", table)("key", key); }
};

// Reports the resolved text when the reference is set and again after every
// change of the selected locale, so a label can show it. Stays where it is
// built (its listener refers to it).
class LocalizedStringBinding {
 public:
  using Handler = std::function<void(const std::string&)>;
  explicit LocalizedStringBinding(Handler on_changed);
  LocalizedStringBinding(const LocalizedStringBinding&) = delete;
  LocalizedStringBinding& operator=(const LocalizedStringBinding&) = delete;

  void SetReference(LocalizedString reference);
  const LocalizedString& Reference() const { return reference_; }
  const std::string& Text() const { return text_; }

 private:
  void Refresh();

  LocalizedString reference_;
  std::string text_;
  Handler on_changed_;
  Subscription subscription_;
};

}  // namespace plat
