/*
 * Resolves a text reference and hands the result to a handler, both when the reference is set and
 * when the locale changes. Refresh stores the text before calling the handler.
 */
#include "platform/localization/localized_string.h"

namespace plat {

LocalizedStringBinding::LocalizedStringBinding(Handler on_changed)
    : on_changed_(std::move(on_changed)),
      subscription_(Localization::OnLocaleChanged([this](const Locale&) {
        if (!reference_.IsEmpty()) Refresh();
      })) {}

void LocalizedStringBinding::SetReference(LocalizedString reference) {
  reference_ = std::move(reference);
  Refresh();
}

void LocalizedStringBinding::Refresh() {
  text_ = reference_.GetLocalizedString();
  if (on_changed_) on_changed_(text_);
}

}  // namespace plat
