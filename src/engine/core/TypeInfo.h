#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace lv {

class Component;

// A field that the driver and the inspector may read and write. A list field (a std::vector
// member) is read element by element; `get` of a list field gives its size, or for a class-wide
// list registered as a computed field, the whole list as that field shows it.
struct FieldInfo {
    std::string name;
    bool isList = false;
    std::function<Value(const Component&)> get;
    std::function<bool(Component&, const Value&)> set;
    std::function<std::size_t(const Component&)> size;
    std::function<Value(const Component&, std::size_t)> getAt;
    std::function<bool(Component&, std::size_t, const Value&)> setAt;
};

// An operation callable by name from buttons, animation events, Invoke and the driver. The
// argument is converted to the parameter type; operations without a parameter ignore it.
struct OpInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component&, const Value&)> call;
};

// The registration table of one component class.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    const FieldInfo* findField(std::string_view fieldName) const;
    const OpInfo* findOp(std::string_view opName) const;
    bool isA(const TypeInfo& other) const;
};

}  // namespace lv
