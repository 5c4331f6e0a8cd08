/*
 * Searches a class's own table first and then follows the base links, so a derived entry hides a
 * base entry of the same name.
 */
#include "engine/core/TypeInfo.h"

namespace lv {

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& f : t->fields) {
            if (f.name == fieldName) return &f;
        }
    }
    return nullptr;
}

const OpInfo* TypeInfo::findOp(std::string_view opName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& op : t->ops) {
            if (op.name == opName) return &op;
        }
    }
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        // Compares addresses, not names, so a class must be represented by one TypeInfo.
        if (t == &other) return true;
    }
    return false;
}

}  // namespace lv
