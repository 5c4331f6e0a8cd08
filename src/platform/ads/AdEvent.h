#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace lv {

// One event of an ad object, with any number of handlers, as a phone SDK's "+=" events are.
// Handlers stay attached as long as the ad object lives, even when its owner has dropped it.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    int add(Handler handler) {
        // While raising, the list being walked must not move: the new handler waits aside.
        (raising_ ? added_ : handlers_).push_back({++lastId_, std::move(handler), false});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
        if (raising_) {
            for (Entry& e : handlers_) {
                if (e.id == id) e.removed = true;
            }
            return;
        }
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    bool empty() const { return size() == 0; }
    std::size_t size() const {
        std::size_t n = added_.size();
        for (const Entry& e : handlers_) n += e.removed ? 0 : 1;
        return n;
    }

    // A handler may add or remove handlers; those changes apply from the next raise. Walks the
    // list in place (no copy of it), so a raise allocates nothing.
    void raise(Args... args) const {
        ++raising_;
        for (std::size_t i = 0; i < handlers_.size(); ++i) handlers_[i].handler(args...);
        if (--raising_ == 0) settle();
    }

private:
    struct Entry {
        int id;
        Handler handler;
        bool removed;  // during a raise: still called in it, gone after it
    };

    void settle() const {
        std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
        for (Entry& e : added_) handlers_.push_back(std::move(e));
        added_.clear();
    }

    mutable std::vector<Entry> handlers_;
    mutable std::vector<Entry> added_;
    mutable int raising_ = 0;
    int lastId_ = 0;
};

}  // namespace lv
