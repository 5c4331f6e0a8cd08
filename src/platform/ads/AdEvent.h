#pragma once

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
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    // A handler may add or remove handlers; those changes apply from the next raise.
    void raise(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) e.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace lv
