#include "platform/localization/TermBinding.h"

namespace lv {

TermBinding::TermBinding(Localization& localization, Apply apply)
    : localization_(localization),
      apply_(std::move(apply)),
      token_(localization_.addListener([this] { refresh(); })) {}

TermBinding::~TermBinding() {
    localization_.removeListener(token_);
}

void TermBinding::setTerm(std::string_view term) {
    term_.assign(term);
    hasTerm_ = true;
    refresh();
}

void TermBinding::refresh() {
    // Until a term is set the label keeps the text the scene gave it.
    if (hasTerm_ && apply_) apply_(localization_.translate(term_));
}

}  // namespace lv
