/*
 * Turns typed member pointers of a component class into the type-erased accessors and calls held
 * in its TypeInfo. Values pass through ValueTraits, which wraps a member's type into a Value and
 * reports by its bool result whether a Value could be read back. The stored lambdas cast the
 * Component to C without a check, so an entry may only be used on an object that really is a C.
 * Registration calls return the builder for chaining, and elements() depends on the field
 * registered just before it.
 */
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace lv {

// How one member type crosses a Value. Specialised for the kinds a scene sets on components.
template <class T, class = void>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static Value to(bool v) { return v; }
    static bool from(const Value& v, bool& out) { return valueToBool(v, out); }
};
template <>
struct ValueTraits<int> {
    static Value to(int v) { return v; }
    static bool from(const Value& v, int& out) { return valueToInt(v, out); }
};
template <>
struct ValueTraits<float> {
    static Value to(float v) { return v; }
    static bool from(const Value& v, float& out) { return valueToFloat(v, out); }
};
template <>
struct ValueTraits<std::string> {
    static Value to(const std::string& v) { return v; }
    static bool from(const Value& v, std::string& out) { return valueToString(v, out); }
};
template <>
struct ValueTraits<Vec3> {
    static Value to(const Vec3& v) { return v; }
    static bool from(const Value& v, Vec3& out) { return valueToVec3(v, out); }
};
template <>
struct ValueTraits<GameObject*> {
    static Value to(GameObject* v) { return v; }
    // An empty value clears the reference, and a component stands for the object it sits on. The
    // comma expressions assign first and then return true.
    static bool from(const Value& v, GameObject*& out) {
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        if (auto o = std::get_if<GameObject*>(&v)) return out = *o, true;
        if (auto c = std::get_if<Component*>(&v))
            return out = *c ? &(*c)->gameObject() : nullptr, true;
        return false;
    }
};
template <class C>
struct ValueTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    // Stored as the base pointer, since Component* is the alternative that the readers look for.
    static Value to(C* v) { return static_cast<Component*>(v); }
    // Accepts an empty value, a component, or an object on which a C is looked up. A null pointer
    // inside the value is a valid null reference, while a non-null one that leads to no C is a
    // failure.
    static bool from(const Value& v, C*& out) {
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        if (auto c = std::get_if<Component*>(&v)) {
            // A component of another class casts to null; the next line tells that apart from a
            // value that was null already.
            out = dynamic_cast<C*>(*c);
            return out != nullptr || *c == nullptr;
        }
        if (auto o = std::get_if<GameObject*>(&v)) {
            out = *o ? (*o)->getComponent<C>() : nullptr;
            return out != nullptr || *o == nullptr;
        }
        return false;
    }
};

// Lets field() choose between its list and single-value branches at compile time.
template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

// A member's registered name and its pointer, the name written once (it is the member's own):
// t.field(LV_MEMBER(GameLogic, timer)) registers GameLogic::timer as "timer". The few members
// registered under another name spell out both.
#define LV_MEMBER(Class, member) #member, &Class::member

// Fills the registration table of component class C, next to the class:
//
//   void GameLogic::reflect(TypeBuilder<GameLogic>& t) {
//       t.field(LV_MEMBER(GameLogic, timer)).op(LV_MEMBER(GameLogic, ShowMeStats));
//   }
template <class C>
class TypeBuilder {
public:
    // Keeps a reference, so the table must outlive the builder.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (IsVector<M>::value) {
            using E = typename IsVector<M>::Element;
            f.isList = true;
            f.size = [member](const Component& c) {
                return (static_cast<const C&>(c).*member).size();
            };
            f.get = [member](const Component& c) {
                // Reading a list field as a whole gives its element count.
                return Value(static_cast<int>((static_cast<const C&>(c).*member).size()));
            };
            // A list cannot be assigned as a whole, nor can its length change here; elements are
            // written through setAt.
            f.set = [](Component&, const Value&) { return false; };
            f.getAt = [member](const Component& c, std::size_t i) -> Value {
                const auto& list = static_cast<const C&>(c).*member;
                // An index past the end reads as an empty value, and setAt refuses it.
                if (i >= list.size()) return std::monostate{};
                // The cast turns the proxy that std::vector<bool> returns into a plain bool, so
                // the traits get a real E.
                return ValueTraits<E>::to(static_cast<E>(list[i]));
            };
            f.setAt = [member](Component& c, std::size_t i, const Value& v) {
                auto& list = static_cast<C&>(c).*member;
                if (i >= list.size()) return false;
                // Converts into a temporary first, so a value that cannot be read leaves the
                // element untouched.
                E e{};
                if (!ValueTraits<E>::from(v, e)) return false;
                list[i] = e;
                return true;
            };
        } else {
            f.get = [member](const Component& c) {
                return ValueTraits<M>::to(static_cast<const C&>(c).*member);
            };
            f.set = [member](Component& c, const Value& v) {
                // As with list elements, the member is written only after the conversion succeeds.
                M m{};
                if (!ValueTraits<M>::from(v, m)) return false;
                static_cast<C&>(c).*member = m;
                return true;
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A computed field, for values a component keeps in another shape.
    template <class Get, class Set>
    TypeBuilder& property(std::string name, Get get, Set set) {
        FieldInfo f;
        f.name = std::move(name);
        // ValueTraits is not used here: the getter's result must convert to Value by itself, and
        // the setter receives the raw Value and returns whether it took it.
        f.get = [get](const Component& c) { return Value(get(static_cast<const C&>(c))); };
        f.set = [set](Component& c, const Value& v) { return set(static_cast<C&>(c), v); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Lets the field registered last be indexed, `name[i]`, as one element of `list`: for
    // class-wide lists, which a computed field shows whole.
    template <class E>
    TypeBuilder& elements(std::span<E> list) {
        // Needs a field() or property() call before it, as back() on an empty vector is undefined.
        // The get and set of that field stay as registered.
        FieldInfo& f = info_.fields.back();
        f.isList = true;
        // The lambdas copy the span, not the elements, so the list's storage must live as long as
        // the table.
        f.size = [list](const Component&) { return list.size(); };
        f.getAt = [list](const Component&, std::size_t i) -> Value {
            if (i >= list.size()) return std::monostate{};
            return ValueTraits<std::remove_cv_t<E>>::to(list[i]);
        };
        f.setAt = [list](Component&, std::size_t i, const Value& v) {
            if (i >= list.size()) return false;
            std::remove_cv_t<E> e{};
            if (!ValueTraits<std::remove_cv_t<E>>::from(v, e)) return false;
            list[i] = e;
            return true;
        };
        return *this;
    }

    TypeBuilder& op(std::string name, void (C::*fn)()) {
        OpInfo o;
        o.name = std::move(name);
        // Whatever value the caller passes is dropped, and takesArgument stays false.
        o.call = [fn](Component& c, const Value&) { (static_cast<C&>(c).*fn)(); };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    // Reference and const are stripped from the parameter type, so an operation taking const
    // std::string& gets a local std::string that lives through the call.
    template <class A>
    TypeBuilder& op(std::string name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        OpInfo o;
        o.name = std::move(name);
        o.takesArgument = true;
        // The name is copied into the lambda for the warning, because o itself is moved into the
        // table.
        o.call = [fn, opName = o.name](Component& c, const Value& v) {
            Arg arg{};
            // An empty value calls the operation with a default argument, such as 0 for an int. A
            // value that is present but unreadable, such as "abc" for an int, logs a warning and
            // the operation does not run.
            if (!std::holds_alternative<std::monostate>(v) && !ValueTraits<Arg>::from(v, arg)) {
                Log::warn("operation " + opName +
                          " got an argument it cannot read: " + formatValue(v));
                return;
            }
            (static_cast<C&>(c).*fn)(arg);
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

private:
    TypeInfo& info_;
};

}  // namespace lv
