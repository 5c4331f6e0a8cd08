/*
 * Plays a text script against the host, one command a line: run feeds the lines to execute, which
 * picks the work by the first word. References go through the RefResolver, and commands act on the
 * live engine between frames. The driver itself advances frames only for boot, open, frames and
 * seconds. A command that fails is printed with its line number and counted, and the script goes
 * on; the count is what run returns. Sounds are moved from the engine to the journal after each
 * frame and at the end of execute, so that later lines can check them.
 */
#include "app/ScriptDriver.h"

#include <cmath>
#include <cstdlib>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/journal/Journal.h"
#include "platform/localization/Localization.h"
#include "platform/settings/Settings.h"
#include "platform/store/ProgressStore.h"
#include "tutorial/WalkingCharacter.h"

namespace lv {

namespace {

// A fixed step, so the number of frames in a script does not depend on the speed of the machine.
constexpr float kFrame = 1.0f / 60.0f;
// The longest run one `seconds` or `frames` command may ask for: a day of play. More is a typo
// (or a fuzzed line) that would otherwise hold the run for hours.
constexpr double kMaxSeconds = 86400.0;
// The same day in frames: 86400 times 60 is 5,184,000.
constexpr long kMaxFrames = 86400L * 60L;

// Carriage returns are cut as well, because std::getline leaves them on lines that end in CR LF.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// First word and the rest of the line.
std::pair<std::string_view, std::string_view> word(std::string_view s) {
    // "store set coins 5" gives "store" and "set coins 5". Only a space parts the words, so a tab
    // between them stays in the first. Both results are views into the caller's text and must not
    // outlive it.
    s = trim(s);
    const std::size_t space = s.find(' ');
    if (space == std::string_view::npos) return {s, {}};
    return {s.substr(0, space), trim(s.substr(space + 1))};
}

std::string unquote(std::string_view s) {
    // Takes off one outer pair of quotes and leaves inner ones alone; there are no escapes. Quotes
    // are the way to write an empty value or one with spaces at its ends.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The number must fill the whole text, so "12abc" is refused, and so are infinity and NaN,
    // which strtod would accept. `out` may have changed even when the result is false.
    return *end == '\0' && std::isfinite(out);
}

bool parseFloat(std::string_view s, float& out) {
    double d = 0;
    if (!toNumber(std::string(s), d)) return false;
    out = static_cast<float>(d);
    return true;
}

// A whole number in [low, high], digits only (no sign, no spaces); false on overflow.
bool parseCount(std::string_view s, unsigned long long high, unsigned long long& out) {
    // No 64-bit number needs more than 20 digits, so longer text is refused unread, leading zeros
    // included.
    if (s.empty() || s.size() > 20) return false;
    unsigned long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<unsigned long long>(c - '0');
        if (digit > high) return false;
        // Tests for overflow before multiplying. With `high` 255 and n at 25, a digit 6 gives (255
        // - 6) / 10 = 24, so 256 is refused, while a digit 5 gives 25 and 255 passes. The check
        // above keeps the subtraction from wrapping below zero.
        if (n > (high - digit) / 10) return false;
        n = n * 10 + digit;
    }
    out = n;
    return true;
}

// The player walks to the machine before climbing in: until then there is no seat to drive from.
bool playerOnFoot(const Engine& engine) {
    // A scene without a walker counts as not on foot.
    const WalkingCharacter* walker = engine.findObjectOfType<WalkingCharacter>();
    return walker && walker->isActiveAndEnabled();
}

// Compares as numbers when both sides are numbers, otherwise as text. So "1.0" equals "1" and "10"
// is greater than "9", though as text it would be less. `contains` works on text even for numbers.
bool compare(const std::string& actual, std::string_view op, const std::string& wanted) {
    if (op == "contains") return actual.find(wanted) != std::string::npos;
    double a = 0, w = 0;
    const bool numeric = toNumber(actual, a) && toNumber(wanted, w);
    if (op == "==") return numeric ? a == w : actual == wanted;
    if (op == "!=") return numeric ? a != w : actual != wanted;
    if (!numeric) {
        if (op == "<") return actual < wanted;
        if (op == "<=") return actual <= wanted;
        if (op == ">") return actual > wanted;
        if (op == ">=") return actual >= wanted;
        return false;
    }
    if (op == "<") return a < w;
    if (op == "<=") return a <= w;
    if (op == ">") return a > w;
    if (op == ">=") return a >= w;
    return false;
}

}  // namespace

ScriptDriver::ScriptDriver(GameHost& host, std::FILE* out)
    : host_(host), out_(out), resolver_(host) {
    // Must be on before the first command, so that journalSounds has sounds to drain.
    host_.engine().oneShots().setRecording(true);
}

int ScriptDriver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Counted before the line runs, so the first line is 1 and blank lines and comments count
        // too, as in an editor.
        ++number;
        execute(line, number);
    }
    // The count belongs to the driver and is not reset here, so a second run on the same driver
    // adds to it.
    return failures_;
}

void ScriptDriver::print(const std::string& text) {
    std::fprintf(out_, "%s\n", text.c_str());
    // Flushed after each line, so that a program reading through a pipe sees an answer before it
    // sends the next command.
    std::fflush(out_);
}

// Returns nothing, which lets the commands leave with `return fail(...)`. It does not stop the
// script.
void ScriptDriver::fail(int line, const std::string& message) {
    ++failures_;
    print("error " + std::to_string(line) + ": " + message);
}

void ScriptDriver::frame() {
    // The last `drive` input is sent again before each frame, so one command keeps the vehicle
    // going through a long `seconds`. "drive 0 0" sends zeros from then on.
    if (driving_ && host_.driveVehicle) host_.driveVehicle(throttle_, steer_);
    host_.frame(kFrame);
    journalSounds();
}

// Text that starts with '@' is a reference, and its value at this moment is taken; other text is
// taken as it is, without its quotes. A quoted "@x" stays text, since it starts with the quote.
// Failures are reported here, so callers only have to return.
bool ScriptDriver::readValue(std::string_view text, Value& out, int line) {
    text = trim(text);
    if (!text.empty() && text.front() == '@') {
        RefTarget target;
        std::string error;
        if (!resolver_.resolve(text.substr(1), target, error) ||
            !resolver_.read(target, out, error)) {
            fail(line, error);
            return false;
        }
        return true;
    }
    out = unquote(text);
    return true;
}

// Null means that the error has already been reported. A reference to a field works too when the
// field holds an object or a component.
GameObject* ScriptDriver::objectRef(std::string_view ref, int line) {
    RefTarget target;
    std::string error;
    if (!resolver_.resolve(ref, target, error)) {
        fail(line, error);
        return nullptr;
    }
    GameObject* o = resolver_.objectOf(target);
    if (!o) fail(line, std::string(ref) + " is not an object");
    return o;
}

void ScriptDriver::execute(std::string_view rawLine, int line) {
    const std::string_view text = trim(rawLine);
    // A '#' at the start of a line makes it a comment. References also start with '#', but they
    // come after a command word.
    if (text.empty() || text.front() == '#') return;
    auto [command, rest] = word(text);
    Engine& engine = host_.engine();

    if (command == "seed") {
        unsigned long long seed = 0;
        // The limit is the largest 32-bit value, so the cast below loses nothing.
        if (!parseCount(rest, UINT32_MAX, seed))
            return fail(line, "seed needs a whole number from 0 to " + std::to_string(UINT32_MAX));
        engine.random().seed(static_cast<std::uint32_t>(seed));
    } else if (command == "store") {
        store(rest, line);
    } else if (command == "lang") {
        host_.platform().localization->setCurrentLanguage(unquote(rest));
    } else if (command == "setting") {
        auto [key, value] = word(rest);
        // Only the key is required; a missing value sets an empty text.
        if (key.empty()) return fail(line, "setting needs a key");
        host_.settings().set(std::string(key), unquote(value));
    } else if (command == "boot") {
        if (!host_.boot()) return fail(line, "the start scene cannot be opened");
        // One frame runs at once, so the next line meets a scene that has already been through a
        // frame.
        frame();
    } else if (command == "open") {
        const std::string scene = unquote(rest);
        if (!host_.open(scene)) return fail(line, "no scene named " + scene);
        frame();
    } else if (command == "frames") {
        unsigned long long count = 0;
        if (!parseCount(rest, kMaxFrames, count))
            return fail(line, "frames needs a count from 0 to " + std::to_string(kMaxFrames));
        for (unsigned long long i = 0; i < count; ++i) frame();
    } else if (command == "seconds") {
        double s = 0;
        if (!toNumber(std::string(rest), s) || s < 0 || s > kMaxSeconds) {
            return fail(line, "seconds needs a number from 0 to " +
                                  std::to_string(static_cast<long>(kMaxSeconds)));
        }
        // Rounds up to whole frames: 1 second gives 60, 0.51 is 30.6 frames and gives 31, and 0
        // gives none. Taking off 1e-4 keeps a quotient a hair above a whole number from costing
        // one more frame. The range check above keeps the result within a long.
        const long count = std::lround(std::ceil(s / kFrame - 1e-4));
        for (long i = 0; i < count; ++i) frame();
    } else if (command == "call") {
        call(rest, line);
    } else if (command == "callon") {
        callOn(rest, line);
    } else if (command == "press") {
        press(rest, line);
    } else if (command == "drive") {
        auto [t, s] = word(rest);
        float throttle = 0, steer = 0;
        if (!parseFloat(t, throttle) || !parseFloat(s, steer))
            return fail(line, "drive needs THROTTLE STEER");
        if (playerOnFoot(engine))
            return fail(line, "the player is on foot: climb into the vehicle before driving");
        // Inputs are held to -1 to 1, so "drive 2 -0.5" drives with 1 and -0.5.
        throttle_ = std::fmax(-1.0f, std::fmin(1.0f, throttle));
        steer_ = std::fmax(-1.0f, std::fmin(1.0f, steer));
        // Set before the vehicle is tried: even if there is none yet and this line fails, the
        // following frames keep sending the input. The call below sends it at once, so that a
        // missing vehicle is reported on this line.
        driving_ = true;
        if (!host_.driveVehicle || !host_.driveVehicle(throttle_, steer_))
            fail(line, "no player vehicle to drive");
    } else if (command == "key") {
        auto [name, state] = word(rest);
        KeyCode key = Input::keyFromName(name);
        if (key == KeyCode::None) return fail(line, "unknown key " + std::string(name));
        if (state != "down" && state != "up") return fail(line, "key needs down or up");
        engine.input().setKey(key, state == "down");
    } else if (command == "place") {
        place(rest, line);
    } else if (command == "toggle") {
        toggle(rest, line);
    } else if (command == "slider") {
        slider(rest, line);
    } else if (command == "enter" || command == "stay" || command == "leave" || command == "bump") {
        // These four take the same two references and differ only in the message that pair sends.
        pair(command, rest, line);
    } else if (command == "get") {
        RefTarget target;
        Value v;
        std::string error;
        if (!resolver_.resolve(rest, target, error) || !resolver_.read(target, v, error))
            return fail(line, error);
        print(formatValue(v));
    } else if (command == "set") {
        set(rest, line);
    } else if (command == "expect") {
        expect(rest, line);
    } else if (command == "notices" || command == "events" || command == "adcalls" ||
               command == "opened" || command == "sounds") {
        printChannel(command);
    } else if (command == "scene") {
        print(engine.activeSceneName());
    } else {
        fail(line, "unknown command " + std::string(command));
    }
    // A press or a call may have sounded a click: journal it before the next line reads.
    journalSounds();
}

void ScriptDriver::journalSounds() {
    // Also called after each frame, so the sounds of a long `frames` command are journalled as it
    // goes. Only the name of the clip is kept.
    Journal& journal = host_.journal();
    host_.engine().oneShots().drain(
        [&](const AudioClip& clip) { journal.record("sounds", clip.name); });
}

void ScriptDriver::set(std::string_view rest, int line) {
    // The reference ends at the first space after which the left part names something
    // settable; the value is the rest of the line, so it may hold spaces as expect's does.
    RefTarget target;
    std::string error;
    // The error of the shortest try is the one shown. Later tries include parts of the value, and
    // their messages would name things the script never meant.
    std::string firstError;
    // Only so far, or a long value would be tried prefix by prefix at a cost that grows with
    // the square of its length; no settable reference is that long.
    constexpr std::size_t kLongestSetReference = 1024;
    for (std::size_t split = rest.find(' ');
         split != std::string_view::npos && split <= kLongestSetReference;
         split = rest.find(' ', split + 1)) {
        // For "#Big Door.active false" the first try is "#Big", which names nothing settable, then
        // "#Big Door.active", which is a property and gets "false".
        if (!resolver_.resolve(trim(rest.substr(0, split)), target, error)) {
            if (firstError.empty()) firstError = error;
            continue;
        }
        // These are the kinds that write accepts. A prefix that names a whole object or a constant
        // is passed over, since a longer one may still name a field of it.
        if (target.kind != RefTarget::Kind::Field && target.kind != RefTarget::Kind::Property &&
            target.kind != RefTarget::Kind::AnimatorParameter) {
            if (firstError.empty())
                firstError =
                    std::string(trim(rest.substr(0, split))) + " is not a field or a property";
            continue;
        }
        Value v;
        if (!readValue(rest.substr(split + 1), v, line)) return;
        if (!resolver_.write(target, v, error)) fail(line, error);
        // The first settable reference is final: if the write is refused, no longer one is tried.
        return;
    }
    fail(line, firstError.empty() ? std::string("set needs REF VALUE") : firstError);
}

void ScriptDriver::printChannel(std::string_view channel) {
    for (const std::string& entry : host_.journal().takeNew(channel)) print(entry);
}

void ScriptDriver::store(std::string_view rest, int line) {
    ProgressStore& store = *host_.platform().store;
    auto [verb, args] = word(rest);
    // The one verb without a key, so it is handled before the key is asked for.
    if (verb == "del-all") {
        store.deleteAll();
        return;
    }
    auto [key, value] = word(args);
    if (key.empty()) return fail(line, "store " + std::string(verb) + " needs a key");
    const std::string k(key);
    if (verb == "set") {
        char* end = nullptr;
        const std::string v(value);
        // strtol sets errno on overflow but does not clear it on success, so an old value would
        // make a good number fail.
        errno = 0;
        const long n = std::strtol(v.c_str(), &end, 10);
        // The range is checked as well because a long may be wider than the int that is stored.
        // "5x" and an empty value are refused.
        if (v.empty() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX) {
            return fail(line, "store set needs an integer");
        }
        store.setInt(k, static_cast<int>(n));
    } else if (verb == "sets") {
        store.setString(k, unquote(value));
    } else if (verb == "get") {
        RefTarget target;
        Value v;
        std::string error;
        // Goes through the resolver so that an absent key prints 0 here just as it reads in
        // `expect`. The results need no check, since a "store:" reference gives a constant in each
        // case.
        resolver_.resolve("store:" + k, target, error);
        resolver_.read(target, v, error);
        print(formatValue(v));
    } else {
        fail(line, "unknown store command " + std::string(verb));
    }
}

void ScriptDriver::expect(std::string_view rest, int line) {
    // The operator is the first one that stands between spaces, so references may hold spaces.
    static constexpr std::string_view kOps[] = {"==", "!=", "<=", ">=", "<", ">", "contains"};
    std::size_t best = std::string_view::npos;
    std::string_view op;
    for (std::string_view candidate : kOps) {
        const std::string needle = " " + std::string(candidate) + " ";
        const std::size_t at = rest.find(needle);
        // The earliest operator wins, so the value may hold another one: in "#L.text == a < b" the
        // wanted text is "a < b". An operator needs a space on both sides, and since the line is
        // trimmed, an empty value has to be written as "".
        if (at != std::string_view::npos &&
            (at < best || (at == best && candidate.size() > op.size()))) {
            best = at;
            op = candidate;
        }
    }
    if (best == std::string_view::npos) return fail(line, "expect needs REF OP VALUE");
    const std::string_view ref = trim(rest.substr(0, best));
    // Skips the operator and its two spaces. In "#A.text == hi" the match is at 7, so the value
    // starts at 7 + 2 + 2 = 11, the "h".
    const std::string_view wantedText = rest.substr(best + op.size() + 2);
    RefTarget target;
    Value actual;
    std::string error;
    if (!resolver_.resolve(ref, target, error) || !resolver_.read(target, actual, error))
        return fail(line, error);
    Value wanted;
    if (!readValue(wantedText, wanted, line)) return;
    // Both sides are turned into text, so a number in the game can be compared with the text in
    // the script; compare turns them back into numbers where it can.
    const std::string a = formatValue(actual);
    const std::string w = formatValue(wanted);
    if (!compare(a, op, w)) {
        // Counted like an error but printed as FAIL, which tells a wrong value from a line that
        // could not be run.
        ++failures_;
        print("FAIL " + std::to_string(line) + ": " + std::string(ref) + " is " + a +
              ", expected " + std::string(op) + " " + w);
    }
}

void ScriptDriver::call(std::string_view rest, int line) {
    auto [target, arg] = word(rest);
    // Split at the last dot, so what stands before it is the type name, dots included.
    const std::size_t dot = target.rfind('.');
    if (dot == std::string_view::npos) return fail(line, "call needs CLASS.OP");
    const std::string_view cls = target.substr(0, dot);
    const std::string_view op = target.substr(dot + 1);
    Engine& engine = host_.engine();
    Component* c = engine.findObjectOfType(cls, false);
    if (!c) c = engine.findObjectOfType(cls, true);
    if (!c) return fail(line, "no instance of " + std::string(cls));
    Value v;
    // Without an argument the operation gets a default Value. An argument may hold spaces, because
    // only the first word was split off.
    if (!arg.empty() && !readValue(arg, v, line)) return;
    if (!c->call(op, v)) fail(line, std::string(cls) + " has no operation " + std::string(op));
}

void ScriptDriver::callOn(std::string_view rest, int line) {
    // The reference ends at the first space here, as it does for toggle, slider, place and the
    // pair commands. An object with a space in its name can be used with press, which takes the
    // whole rest of the line.
    auto [ref, more] = word(rest);
    auto [op, arg] = word(more);
    GameObject* o = objectRef(ref, line);
    if (!o) return;
    Value v;
    if (!arg.empty() && !readValue(arg, v, line)) return;
    for (const auto& c : o->components()) {
        // The first component that knows the operation gets the call, and the ones after it do
        // not.
        if (c->type().findOp(op)) {
            c->call(op, v);
            return;
        }
    }
    fail(line, o->name() + " has no operation " + std::string(op));
}

void ScriptDriver::press(std::string_view rest, int line) {
    GameObject* o = objectRef(trim(rest), line);
    if (!o) return;
    auto* button = o->getComponent<Button>();
    if (!button) return fail(line, "no button on " + o->name());
    // Checked apart from the click, so the message tells an inactive button from one that is not
    // interactable.
    if (!o->activeInHierarchy()) return fail(line, "the button " + o->name() + " is inactive");
    if (!button->click()) fail(line, "the button " + o->name() + " is not interactable");
}

void ScriptDriver::toggle(std::string_view rest, int line) {
    auto [ref, state] = word(rest);
    GameObject* o = objectRef(ref, line);
    if (!o) return;
    if (state != "on" && state != "off") return fail(line, "toggle needs on or off");
    auto* t = o->getComponent<Toggle>();
    if (!t) return fail(line, "no toggle on " + o->name());
    const bool wanted = state == "on";
    // Worked as a player would: a tap flips it, and a toggle already there is left alone.
    if (t->isOn() != wanted && !t->click())
        fail(line, "the toggle " + o->name() + " cannot be worked");
}

void ScriptDriver::slider(std::string_view rest, int line) {
    auto [ref, value] = word(rest);
    GameObject* o = objectRef(ref, line);
    if (!o) return;
    float v = 0;
    if (!parseFloat(value, v)) return fail(line, "slider needs a number");
    auto* s = o->getComponent<Slider>();
    if (!s) return fail(line, "no slider on " + o->name());
    // The slider may refuse the move, and that counts as a failure of the line.
    if (!s->slideTo(v)) fail(line, "the slider " + o->name() + " cannot be worked");
}

void ScriptDriver::pair(std::string_view command, std::string_view rest, int line) {
    auto [aRef, bRef] = word(rest);
    GameObject* a = objectRef(aRef, line);
    // The second reference is looked up only when the first was found, so a bad line reports one
    // error and not two.
    GameObject* b = a ? objectRef(bRef, line) : nullptr;
    if (!a || !b) return;
    Engine& engine = host_.engine();
    if (command == "enter") {
        // Each object is told about the other, the first one named before the second. No object is
        // moved, so a script can cause a trigger without the two being near each other.
        engine.sendTriggerEnter(*a, *b);
        engine.sendTriggerEnter(*b, *a);
    } else if (command == "stay") {
        engine.sendTriggerStay(*a, *b);
        engine.sendTriggerStay(*b, *a);
    } else if (command == "leave") {
        engine.sendTriggerExit(*a, *b);
        engine.sendTriggerExit(*b, *a);
    } else {
        // There is no real contact, so each side gets a made-up one: the other object, its own
        // position, the vector (0, 1, 0) and a zero vector. Code that reacts to the force of a hit
        // will find none here.
        Collision toA{b, a->transform().position(), Vec3{0, 1, 0}, Vec3{}};
        Collision toB{a, b->transform().position(), Vec3{0, 1, 0}, Vec3{}};
        engine.sendCollisionEnter(*a, toA);
        engine.sendCollisionEnter(*b, toB);
    }
}

void ScriptDriver::place(std::string_view rest, int line) {
    // Moves the first object to where the second is; its rotation is not changed.
    auto [aRef, bRef] = word(rest);
    GameObject* a = objectRef(aRef, line);
    GameObject* b = a ? objectRef(bRef, line) : nullptr;
    if (!a || !b) return;
    // The physics notices the moved transform and teleports the body with it.
    a->transform().setPosition(b->transform().position());
}

}  // namespace lv
