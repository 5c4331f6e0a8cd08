#pragma once

#include <unordered_map>

namespace lv {

// Hands the engine's users the services the app set up (the platform layer registers its
// progress store, localization, ads ...), without the engine knowing their types.
class Services {
public:
    template <class T>
    void provide(T* service) {
        entries_[key<T>()] = service;
    }
    template <class T>
    T* get() const {
        auto it = entries_.find(key<T>());
        return it == entries_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    template <class T>
    static const void* key() {
        static const char marker = 0;
        return &marker;
    }
    std::unordered_map<const void*, void*> entries_;
};

}  // namespace lv
