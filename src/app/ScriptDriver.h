#pragma once

#include <cstdio>
#include <istream>
#include <string>
#include <string_view>

#include "app/RefResolver.h"

namespace lv {

class GameHost;

// The automation driver: one command a line (docs/automation.md). Errors and failed
// expectations are printed and counted; the script always runs to its end.
class ScriptDriver {
public:
    explicit ScriptDriver(GameHost& host, std::FILE* out = stdout);

    // Runs every line; returns the number of failures (errors included).
    int run(std::istream& script);
    // One line; `lineNumber` is used in messages.
    void execute(std::string_view line, int lineNumber);
    int failures() const { return failures_; }

    RefResolver& resolver() { return resolver_; }
    // Advances the game by one headless frame; the driver's inputs are re-applied each frame.
    void frame();

private:
    void fail(int line, const std::string& message);
    void print(const std::string& text);
    bool readValue(std::string_view text, Value& out, int line);
    void expect(std::string_view rest, int line);
    void set(std::string_view rest, int line);
    // Moves the one-shot sounds played since the last call into the journal's "sounds".
    void journalSounds();
    void store(std::string_view rest, int line);
    void call(std::string_view rest, int line);
    void callOn(std::string_view rest, int line);
    void press(std::string_view rest, int line);
    void toggle(std::string_view rest, int line);
    void slider(std::string_view rest, int line);
    void pair(std::string_view command, std::string_view rest, int line);
    void place(std::string_view rest, int line);
    GameObject* objectRef(std::string_view ref, int line);
    void printChannel(std::string_view channel);

    GameHost& host_;
    std::FILE* out_;
    RefResolver resolver_;
    float throttle_ = 0.0f;
    float steer_ = 0.0f;
    bool driving_ = false;
    int failures_ = 0;
};

}  // namespace lv
