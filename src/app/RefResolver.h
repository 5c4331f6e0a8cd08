#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace lv {

class GameHost;
class GameObject;
class Component;
struct FieldInfo;

// What a driver reference names: an object, a component, a field (or one element of a list
// field), a property of an object or component, or a value that is only read (store, journal,
// time scale, scene).
struct RefTarget {
    enum class Kind { None, Object, Component, Field, Property, AnimatorParameter, Constant };
    Kind kind = Kind::None;
    GameObject* object = nullptr;
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    long index = -1;       // element of a list field
    std::string property;  // for Kind::Property, the parameter for Kind::AnimatorParameter
    Value constant;
};

// Reads and writes the references of the automation driver (docs/automation.md).
class RefResolver {
public:
    explicit RefResolver(GameHost& host) : host_(host) {}

    // False with `error` set when the reference names nothing.
    bool resolve(std::string_view ref, RefTarget& out, std::string& error) const;
    bool read(const RefTarget& target, Value& out, std::string& error) const;
    bool write(const RefTarget& target, const Value& value, std::string& error) const;

    // The object a reference stands for (for press, place, enter ...).
    GameObject* objectOf(const RefTarget& target) const;

private:
    // The object a '#' reference starts with, and how many of its dot segments name it.
    GameObject* findLongestNamed(std::string_view body, const std::vector<std::string_view>& all,
                                 std::size_t& used) const;
    bool resolveBase(std::string_view base, RefTarget& out, std::string& error) const;
    bool step(RefTarget& at, std::string_view segment, std::string& error) const;

    GameHost& host_;
};

}  // namespace lv
