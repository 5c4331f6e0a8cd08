#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/localization/Localization.h"

namespace lv {

// Binds a label to a term of the language source: the label gets the term's translation when the
// term is set and again on every language change, for as long as the binding lives. The label
// is reached through `apply`, so any widget type can be bound. Not copyable or movable: the
// localization's listener refers to this object.
class TermBinding {
public:
    using Apply = std::function<void(const std::string&)>;

    TermBinding(Localization& localization, Apply apply);
    ~TermBinding();
    TermBinding(const TermBinding&) = delete;
    TermBinding& operator=(const TermBinding&) = delete;

    void setTerm(std::string_view term);
    const std::string& term() const { return term_; }

private:
    void refresh();

    Localization& localization_;
    Apply apply_;
    std::string term_;
    bool hasTerm_ = false;
    Localization::ListenerToken token_;
};

}  // namespace lv
