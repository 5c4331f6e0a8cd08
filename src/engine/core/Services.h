#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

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
    // The provided service, else one made on first use and kept for the engine's life: for
    // engine-wide settings (audio pause, sky) that work without the app setting anything up.
    template <class T>
    T& getOrCreate() {
        if (T* existing = get<T>()) return *existing;
        auto made = std::make_shared<T>();
        provide(made.get());
        owned_.push_back(made);
        return *made;
    }

private:
    template <class T>
    static const void* key() {
        static const char marker = 0;
        return &marker;
    }
    std::unordered_map<const void*, void*> entries_;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace lv
