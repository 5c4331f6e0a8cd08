#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/math/Vec2.h"
#include "engine/render/Color.h"

namespace lv {

// Colours cross the driver as "(r, g, b, a)"; a Vec3 or three numbers set an opaque colour.
template <>
struct ValueTraits<Color> {
    static Value to(const Color& c) {
        return "(" + formatFloat(c.r) + ", " + formatFloat(c.g) + ", " + formatFloat(c.b) + ", " +
               formatFloat(c.a) + ")";
    }
    static bool from(const Value& v, Color& out) {
        if (auto p = std::get_if<Vec3>(&v)) return out = Color{p->x, p->y, p->z, 1.0f}, true;
        auto s = std::get_if<std::string>(&v);
        if (!s) return false;
        std::string text;
        for (char ch : *s) {
            if (ch != '(' && ch != ')') text += ch == ',' ? ' ' : ch;
        }
        float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        char tail = 0;
        const int n =
            std::sscanf(text.c_str(), "%f %f %f %f %c", &c[0], &c[1], &c[2], &c[3], &tail);
        if (n != 3 && n != 4) return false;
        out = Color{c[0], c[1], c[2], c[3]};
        return true;
    }
};

// An enum member read and written as its number; numbers past `count` are refused.
template <class C, class E>
void enumField(TypeBuilder<C>& t, std::string name, E C::*member, int count) {
    t.property(
        std::move(name), [member](const C& c) { return static_cast<int>(c.*member); },
        [member, count](C& c, const Value& v) {
            int i = 0;
            if (!valueToInt(v, i) || i < 0 || i >= count) return false;
            c.*member = static_cast<E>(i);
            return true;
        });
}

// A Vec2 member read and written as a Vec3 with z = 0.
template <class C>
void vec2Field(TypeBuilder<C>& t, std::string name, Vec2 C::*member) {
    t.property(
        std::move(name),
        [member](const C& c) {
            return Vec3{(c.*member).x, (c.*member).y, 0.0f};
        },
        [member](C& c, const Value& v) {
            Vec3 p{};
            if (!valueToVec3(v, p)) return false;
            c.*member = Vec2{p.x, p.y};
            return true;
        });
}

// A shared asset (clip, material) shown by its name; assets are set by code, not by the driver.
template <class C, class A>
void assetNameField(TypeBuilder<C>& t, std::string name, std::shared_ptr<A> C::*member) {
    t.property(
        std::move(name),
        [member](const C& c) { return (c.*member) ? (c.*member)->name : std::string(); },
        [](C&, const Value&) { return false; });
}

}  // namespace lv
