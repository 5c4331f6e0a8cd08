/*
 * Keeps progress in a map of typed values; the getters look up the entry and leave the typed read
 * to StoredValue, with the default for an absent key.
 */
#include "platform/store/MemoryProgressStore.h"

namespace lv {

int MemoryProgressStore::getInt(const std::string& key) {
    return getInt(key, 0);
}

int MemoryProgressStore::getInt(const std::string& key, int def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.readInt(key, def);
}

void MemoryProgressStore::setInt(const std::string& key, int value) {
    // Replaces the type along with the value, so a key that held text becomes an integer.
    values_.insert_or_assign(key, StoredValue::ofInt(value));
}

std::string MemoryProgressStore::getString(const std::string& key) {
    return getString(key, "");
}

std::string MemoryProgressStore::getString(const std::string& key, const std::string& def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.readString(key, def);
}

void MemoryProgressStore::setString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, StoredValue::ofString(value));
}

bool MemoryProgressStore::hasKey(const std::string& key) {
    // Counts an entry of either type, even one holding 0 or empty text.
    return values_.count(key) != 0;
}

void MemoryProgressStore::deleteAll() {
    values_.clear();
}

}  // namespace lv
