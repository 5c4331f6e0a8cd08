/*
 * Test helpers that make event calls and log output observable. Receiver offers operations that an
 * event can reach by name and stores what they were given, while WarnCapture diverts the log into
 * a list for as long as it is in scope.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace lv::test {

// The far end of a button, toggle, animation or path event: counts calls and keeps arguments.
class Receiver : public Component {
    LV_COMPONENT(Receiver)
public:
    int hits = 0;
    int total = 0;
    std::vector<bool> flags;
    std::vector<float> levels;
    std::vector<std::string> words;

    void Hit() { ++hits; }
    void Add(int n) { total += n; }
    void SetFlag(bool b) { flags.push_back(b); }
    void SetLevel(float f) { levels.push_back(f); }
    void Say(std::string w) { words.push_back(std::move(w)); }
};

// Events find operations by these strings, so a method left out here cannot be called by name.
inline LV_REFLECT(Receiver) inline void Receiver::reflect(TypeBuilder<Receiver>& t) {
    t.op("Hit", &Receiver::Hit)
        .op("Add", &Receiver::Add)
        .op("SetFlag", &Receiver::SetFlag)
        .op("SetLevel", &Receiver::SetLevel)
        .op("Say", &Receiver::Say);
}

// Collects warnings while it lives.
struct WarnCapture {
    std::vector<std::string> lines;
    WarnCapture() {
        // The sink holds this object's address and replaces the previous sink, so captures must
        // not be copied, moved or nested: the inner one's end would silence the outer.
        Log::setSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warn) lines.emplace_back(text);
        });
    }
    ~WarnCapture() { Log::setSink(nullptr); }
    bool mentions(std::string_view what) const {
        for (const auto& l : lines) {
            if (l.find(what) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace lv::test
