#include "platform/localization/LanguageListeners.h"

#include <algorithm>

namespace lv {

Localization::ListenerToken LanguageListeners::add(Localization::Listener listener) {
    const Localization::ListenerToken token = nextToken_++;
    if (listener) entries_.emplace_back(token, std::move(listener));
    return token;
}

void LanguageListeners::remove(Localization::ListenerToken token) {
    std::erase_if(entries_, [token](const auto& entry) { return entry.first == token; });
}

void LanguageListeners::notifyAll() {
    // Walk a snapshot of the tokens, so listeners added meanwhile wait for the next change.
    std::vector<Localization::ListenerToken> tokens;
    tokens.reserve(entries_.size());
    for (const auto& entry : entries_) tokens.push_back(entry.first);

    for (Localization::ListenerToken token : tokens) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [token](const auto& entry) { return entry.first == token; });
        if (it == entries_.end()) continue;
        // A copy, because the listener may remove itself and destroy the stored function.
        Localization::Listener listener = it->second;
        listener();
    }
}

}  // namespace lv
