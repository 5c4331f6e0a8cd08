#pragma once

#include <optional>
#include <string>

#include "platform/store/StoredValue.h"

namespace lv {

// The persistent key-value store of everything the game remembers between runs. Every call is
// immediate: a write is visible to the next read and is kept without any save step. Reading a
// key of the other type yields the default, and writing either type replaces whatever the key
// held before.
class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    virtual int getInt(const std::string& key) = 0;
    virtual int getInt(const std::string& key, int def) = 0;
    virtual void setInt(const std::string& key, int value) = 0;

    virtual std::string getString(const std::string& key) = 0;
    virtual std::string getString(const std::string& key, const std::string& def) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    // Whether the key exists, whatever its type.
    virtual bool hasKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    // The value as stored, with its type, for tools that show the store (driver, inspector).
    virtual std::optional<StoredValue> peek(const std::string& key) = 0;

    // Folds pending writes into the main file. Called at scene changes, where a short pause
    // cannot stall a frame; stores without a journal do nothing.
    virtual void checkpoint() = 0;

    // Writes between these two calls are kept together or not at all (see ProgressBatch, the
    // way callers use them). Pairs may nest; the outermost one decides. A store that has no
    // disk to tear a step across keeps the defaults, which do nothing.
    virtual void beginBatch() {}
    virtual void commitBatch() {}
};

}  // namespace lv
