/*
 * Builds a numbered key by plain appending; a negative number keeps its minus sign.
 */
#include "platform/store/ProgressKeys.h"

namespace lv::ProgressKeys {

std::string numberedKey(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

}  // namespace lv::ProgressKeys
