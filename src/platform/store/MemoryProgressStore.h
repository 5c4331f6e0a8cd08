#pragma once

#include <map>
#include <string>

#include "platform/store/ProgressStore.h"
#include "platform/store/StoredValue.h"

namespace lv {

// The progress store as a plain map, with the same typed reads as the real one: the stand-in of
// a platform handed over without a store, and the tests' store (they preset keys with setInt /
// setString and inspect them the same way).
class MemoryProgressStore final : public ProgressStore {
public:
    int getInt(const std::string& key) override;
    int getInt(const std::string& key, int def) override;
    void setInt(const std::string& key, int value) override;

    std::string getString(const std::string& key) override;
    std::string getString(const std::string& key, const std::string& def) override;
    void setString(const std::string& key, const std::string& value) override;

    bool hasKey(const std::string& key) override;
    void deleteAll() override;
    std::optional<StoredValue> peek(const std::string& key) override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void checkpoint() override {}

    // Every key currently held, in name order, for tests that check nothing else was written.
    const std::map<std::string, StoredValue>& values() const { return values_; }

private:
    std::map<std::string, StoredValue> values_;
};

}  // namespace lv
