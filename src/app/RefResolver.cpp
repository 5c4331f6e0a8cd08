/*
 * Turns a text reference into a RefTarget, then reads or writes what that target points at.
 * Resolving first tries the read-only constants, then finds a starting object or component and
 * hands the remaining dot segments one by one to step, which narrows the same target in place.
 * Reading and writing work on the finished target, and step also reads midway to follow a field
 * that holds an object or a component. A target keeps plain pointers into the live scenes, so it
 * must be used before the things it points at can be destroyed.
 */
#include "app/RefResolver.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/GameHost.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "platform/journal/Journal.h"
#include "platform/store/ProgressStore.h"

namespace lv {

namespace {

// Words that step accepts as a Property when they carry no index. A handful of them have their own
// branch in read and write; the others are looked up there as fields of a component. The array
// size must match the list: a larger one would leave empty views at the end, and those would match
// an empty segment.
constexpr std::array<std::string_view, 14> kProperties = {
    "active", "enabled", "text",     "fill",     "interactable", "isOn", "value",
    "sprite", "volume",  "position", "rotation", "speed",        "name", "tag"};

bool isProperty(std::string_view s) {
    for (auto p : kProperties) {
        if (p == s) return true;
    }
    return false;
}

// The field a widget property reads: `.fill` is the image's fill amount.
std::string_view fieldForProperty(std::string_view property) {
    return property == "fill" ? std::string_view("fillAmount") : property;
}

// Journal entries become one line, so {"a", "b"} gives "a | b". An empty list gives an empty
// string.
std::string join(const std::vector<std::string>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += " | ";
        out += list[i];
    }
    return out;
}

// "friends[2]" -> name "friends", index 2; "name" -> index -1.
bool splitIndex(std::string_view segment, std::string_view& name, long& index) {
    const std::size_t open = segment.find('[');
    if (open == std::string_view::npos) {
        name = segment;
        // -1 means that no index was written, and read and write then treat the field as a whole.
        index = -1;
        return true;
    }
    // back() needs a segment that is not empty, which holds here because a bracket was found in
    // it.
    if (segment.back() != ']') return false;
    name = segment.substr(0, open);
    // Takes what stands between the brackets: "friends[2]" has 10 characters and the bracket at 7,
    // so one character is taken from position 8, the "2".
    std::string digits(segment.substr(open + 1, segment.size() - open - 2));
    if (digits.empty()) return false;
    char* end = nullptr;
    index = std::strtol(digits.c_str(), &end, 10);
    // The whole text must be a number, so "1x" and "-1" are refused. A number too large for a long
    // is clamped by strtol to the largest one, which read then reports as past the end.
    return *end == '\0' && index >= 0;
}

// Splits at dots that are not inside brackets.
std::vector<std::string_view> splitSegments(std::string_view ref) {
    // The pieces are views into `ref`, not copies. findLongestNamed counts on that to work out
    // where each one starts in the text.
    std::vector<std::string_view> out;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < ref.size(); ++i) {
        // A dot within brackets stays in its segment, so "a[1.5].b" splits into "a[1.5]" and "b",
        // and splitIndex then refuses the "1.5".
        if (ref[i] == '[') ++depth;
        if (ref[i] == ']') --depth;
        if (ref[i] == '.' && depth == 0) {
            out.push_back(ref.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when it is empty, so the result holds at least one segment. The
    // use of all[0] in resolve depends on it.
    out.push_back(ref.substr(start));
    return out;
}

// Starts from a blank target, so that no field, index or property from an earlier step is left in
// it.
RefTarget objectTarget(GameObject& o) {
    RefTarget t;
    t.kind = RefTarget::Kind::Object;
    t.object = &o;
    return t;
}

// Sets the owning object as well: objectOf returns it, and properties such as `active` act on it.
RefTarget componentTarget(Component& c) {
    RefTarget t;
    t.kind = RefTarget::Kind::Component;
    t.object = &c.gameObject();
    t.component = &c;
    return t;
}

// Goes through the components in their order and stops at the first whose type has the field, so a
// field name shared by two components means the earlier one. `owner` is left as it was when
// nothing matches.
const FieldInfo* findFieldOnObject(const GameObject& object, std::string_view name,
                                   Component*& owner) {
    for (const auto& c : object.components()) {
        if (const FieldInfo* f = c->type().findField(name)) {
            owner = c.get();
            return f;
        }
    }
    return nullptr;
}

}  // namespace

bool RefResolver::resolve(std::string_view ref, RefTarget& out, std::string& error) const {
    // Callers may pass the same target again after a failed try, as the script's `set` does, so
    // nothing of the last try may remain.
    out = RefTarget{};
    Engine& engine = host_.engine();
    Journal& journal = host_.journal();
    // Constants return at once, before any splitting at dots. They have no object behind them, and
    // write refuses them.
    auto constant = [&](Value v) {
        out.kind = RefTarget::Kind::Constant;
        out.constant = std::move(v);
        return true;
    };
    if (ref == "scene") return constant(engine.activeSceneName());
    if (ref == "time.scale") return constant(engine.time().timeScale);
    for (std::string_view channel :
         {"notices", "events", "adcalls", "opened", "sdk", "push", "shared", "screen", "sounds"}) {
        // The bare channel name gives all its entries in one text. With a colon it gives a count:
        // "events:a.b" has the 7 characters of "events:" cut off and asks the journal to count
        // "a.b", dot included.
        if (ref == channel) return constant(join(journal.all(channel)));
        const std::string prefix = std::string(channel) + ":";
        if (ref.substr(0, prefix.size()) == prefix) {
            return constant(static_cast<int>(journal.count(channel, ref.substr(prefix.size()))));
        }
    }
    if (ref.substr(0, 6) == "store:") {
        // The key is everything after the six characters of "store:", so it may hold dots too.
        const std::string key(ref.substr(6));
        auto stored = host_.platform().store->peek(key);
        // An absent key reads as the store's integer default.
        if (!stored) return constant(0);
        if (stored->kind() == StoredValue::Kind::Int) return constant(stored->intValue());
        return constant(stored->stringValue());
    }

    std::vector<std::string_view> segments;
    if (!ref.empty() && ref[0] == '#') {
        const std::string_view body = ref.substr(1);
        std::vector<std::string_view> all = splitSegments(body);
        // The number of leading segments that belong to the object's name. For "#A.B.text" with an
        // object named "A.B" it becomes 2, and only "text" is left for step.
        std::size_t used = 0;
        GameObject* o = findLongestNamed(body, all, used);
        if (!o) {
            error = "no object named " + std::string(all.empty() ? ref : all[0]);
            return false;
        }
        out.kind = RefTarget::Kind::Object;
        out.object = o;
        segments.assign(all.begin() + static_cast<std::ptrdiff_t>(used), all.end());
    } else {
        std::vector<std::string_view> all = splitSegments(ref);
        // Without a '#', the first segment alone is the base. A tag or a type name therefore ends
        // at the first dot outside brackets.
        if (!resolveBase(all[0], out, error)) return false;
        segments.assign(all.begin() + 1, all.end());
    }
    for (std::string_view segment : segments) {
        // A property is the end of a reference. This is checked before step, so the message can
        // name the property and show the whole reference.
        if (out.kind == RefTarget::Kind::Property) {
            error = "nothing after ." + out.property + " in " + std::string(ref);
            return false;
        }
        if (!step(out, segment, error)) return false;
    }
    return true;
}

GameObject* RefResolver::findLongestNamed(std::string_view body,
                                          const std::vector<std::string_view>& all,
                                          std::size_t& used) const {
    // Object names may hold dots, and a child may be named by its path from an object
    // ("ClearCanvas/Stars/Star2"); the longest name that exists wins. The candidates are tried
    // shortest first, each path step taken once and names longer than any object's skipped, so
    // even a reference of many thousand segments resolves in time linear in its length.
    Engine& engine = host_.engine();
    // The length of the longest object name in the active and the kept scene, the limit for the
    // candidates below. The active scene may be null and is then skipped.
    std::size_t longest = 0;
    for (Scene* scene : {engine.activeScene(), &engine.keptScene()}) {
        if (!scene) continue;
        for (const auto& object : scene->objects())
            longest = std::max(longest, object->name().size());
    }
    // The second search is made only when the first finds nothing.
    auto root = [&](std::string_view name) {
        GameObject* o = engine.find(name, false);
        return o ? o : engine.find(name, true);
    };
    bool inPath = false;  // a '/' has been passed: the name is a child of `parent`
    GameObject* parent = nullptr;
    std::size_t partStart = 0;  // where the name after the last '/' starts
    GameObject* found = nullptr;
    used = 0;
    for (std::size_t n = 0; n < all.size(); ++n) {
        const std::string_view segment = all[n];
        // Each segment is a view into `body`, so the pointer difference is its offset. Candidates
        // can then be cut straight from `body`, with the dots between their segments still in
        // place.
        const auto segmentStart = static_cast<std::size_t>(segment.data() - body.data());
        for (std::size_t slash = segment.find('/'); slash != std::string_view::npos;
             slash = segment.find('/', slash + 1)) {
            // One path step is the text between the previous slash, or the start, and this one. It
            // may span several segments when the name holds dots.
            const std::string_view step = body.substr(partStart, segmentStart + slash - partStart);
            // The first step is looked up in the scenes and later ones among the children of the
            // step before. For "Canvas/Stars/Star2" that is root("Canvas"), then
            // findChild("Stars"), leaving "Star2" as the candidate below. Once a step is missing,
            // `parent` stays null and no longer candidate can match.
            parent = !inPath ? root(step) : parent ? parent->findChild(step) : nullptr;
            inPath = true;
            partStart = segmentStart + slash + 1;
        }
        const std::string_view name =
            body.substr(partStart, segmentStart + segment.size() - partStart);
        // Goes on instead of stopping, since an empty name can still grow: "Canvas/.x" has nothing
        // after the slash at its first segment, but ".x" at its second.
        if (name.empty() || name.size() > longest || (inPath && !parent)) continue;
        if (GameObject* o = inPath ? parent->findChild(name) : root(name)) {
            // A later hit replaces an earlier one, which makes the longest name win. A miss keeps
            // the last hit, so the segments after it are read as fields or properties.
            found = o;
            used = n + 1;
        }
    }
    return found;
}

// Finds the start of a reference without '#'. "tag:" and "vehicle" are tried before type names, so
// a component type called "vehicle" cannot be reached this way.
bool RefResolver::resolveBase(std::string_view base, RefTarget& out, std::string& error) const {
    Engine& engine = host_.engine();
    if (base.substr(0, 4) == "tag:") {
        std::string_view tag = base.substr(4);
        GameObject* o = engine.findWithTag(tag, false);
        if (!o) o = engine.findWithTag(tag, true);
        if (!o) {
            error = "no object tagged " + std::string(tag);
            return false;
        }
        out.kind = RefTarget::Kind::Object;
        out.object = o;
        return true;
    }
    if (base == "vehicle") {
        // The hook is filled in by a later layer and may be empty, which counts as having no
        // vehicle.
        GameObject* v = host_.playerVehicle ? host_.playerVehicle() : nullptr;
        if (!v) {
            error = "no active player vehicle";
            return false;
        }
        out.kind = RefTarget::Kind::Object;
        out.object = v;
        return true;
    }
    Component* c = engine.findObjectOfType(base, false);
    if (!c) c = engine.findObjectOfType(base, true);
    if (!c) {
        error = "no instance of " + std::string(base);
        return false;
    }
    out.kind = RefTarget::Kind::Component;
    out.component = c;
    // The object is set along with the component, as in componentTarget, for the properties that
    // act on the object.
    out.object = &c->gameObject();
    return true;
}

// Applies one segment to the target in place. The order of the blocks matters: a field is first
// replaced by the object or component it holds, and the same segment is then looked up in that by
// the blocks below.
bool RefResolver::step(RefTarget& at, std::string_view segment, std::string& error) const {
    std::string_view name;
    long index = -1;
    if (!splitIndex(segment, name, index)) {
        error = "bad index in " + std::string(segment);
        return false;
    }
    if (at.kind == RefTarget::Kind::Field) {
        Value v;
        if (!read(at, v, error)) return false;
        // A null pointer counts as holding nothing, like a number or a text, so `target.name`
        // fails with a message when the field `target` is empty.
        if (auto o = std::get_if<GameObject*>(&v); o && *o) {
            at = objectTarget(**o);
        } else if (auto c = std::get_if<Component*>(&v); c && *c) {
            at = componentTarget(**c);
        } else {
            error = at.field->name + " holds no object";
            return false;
        }
    }
    if (at.kind == RefTarget::Kind::Component) {
        // On a component its own fields come before the property words, so a declared field called
        // "speed" is reached as a field. A list field without an index stands for the whole list.
        if (const FieldInfo* f = at.component->type().findField(name)) {
            if (index >= 0 && !f->isList) {
                error = std::string(name) + " is not a list";
                return false;
            }
            at.kind = RefTarget::Kind::Field;
            at.field = f;
            at.index = index;
            return true;
        }
        if (isProperty(name) && index < 0) {
            at.kind = RefTarget::Kind::Property;
            at.property = std::string(name);
            return true;
        }
        // An animator's integer parameters read like fields: #Cow.Animator.Cattle.
        if (auto* animator = dynamic_cast<Animator*>(at.component);
            animator && index < 0 && animator->hasParameter(name)) {
            at.kind = RefTarget::Kind::AnimatorParameter;
            at.property = std::string(name);
            return true;
        }
        error = at.component->type().name + " has no field " + std::string(name);
        return false;
    }
    if (at.kind == RefTarget::Kind::Object) {
        // On an object the order is the other way round: property words first, then a component by
        // type name, then a field on one of its components. "#Door.name" is thus the object's name
        // even if a component has a field "name".
        if (isProperty(name) && index < 0) {
            at.kind = RefTarget::Kind::Property;
            at.property = std::string(name);
            return true;
        }
        if (Component* c = at.object->getComponent(name); c && index < 0) {
            at = componentTarget(*c);
            return true;
        }
        Component* owner = nullptr;
        if (const FieldInfo* f = findFieldOnObject(*at.object, name, owner)) {
            // componentTarget resets the kind and the index, so both must be set after it.
            at = componentTarget(*owner);
            at.kind = RefTarget::Kind::Field;
            at.field = f;
            at.index = index;
            return true;
        }
        error = at.object->name() + " has no part " + std::string(name);
        return false;
    }
    // Reached from an animator parameter, which is an integer with nothing inside it.
    error = "cannot look inside that reference";
    return false;
}

// A field is followed to the object it holds, or to the object of the component it holds; null or
// another type of value gives null. For the other kinds it is the object the target already
// carries, which is null for a constant. The read error is dropped because the caller reports its
// own.
GameObject* RefResolver::objectOf(const RefTarget& target) const {
    if (target.kind == RefTarget::Kind::Field) {
        Value v;
        std::string ignored;
        if (read(target, v, ignored)) {
            if (auto o = std::get_if<GameObject*>(&v)) return *o;
            if (auto c = std::get_if<Component*>(&v)) return *c ? &(*c)->gameObject() : nullptr;
        }
        return nullptr;
    }
    return target.object;
}

bool RefResolver::read(const RefTarget& target, Value& out, std::string& error) const {
    switch (target.kind) {
        case RefTarget::Kind::None:
            error = "empty reference";
            return false;
        case RefTarget::Kind::Constant:
            out = target.constant;
            return true;
        case RefTarget::Kind::Object:
            out = target.object;
            return true;
        case RefTarget::Kind::Component:
            out = target.component;
            return true;
        case RefTarget::Kind::Field:
            if (target.index >= 0) {
                // The index is checked against the list as it is now, since the list may have
                // shrunk after the reference was resolved.
                if (static_cast<std::size_t>(target.index) >=
                    target.field->size(*target.component)) {
                    error = target.field->name + "[" + std::to_string(target.index) +
                            "] is past the end";
                    return false;
                }
                out =
                    target.field->getAt(*target.component, static_cast<std::size_t>(target.index));
            } else {
                out = target.field->get(*target.component);
            }
            return true;
        case RefTarget::Kind::AnimatorParameter:
            // The cast needs no check: step chooses this kind only after a dynamic_cast to
            // Animator has succeeded.
            out = static_cast<const Animator*>(target.component)->GetInteger(target.property);
            return true;
        case RefTarget::Kind::Property:
            break;
    }
    // Only properties get past the switch, and step sets those on targets that have an object.
    GameObject* o = target.object;
    const std::string& p = target.property;
    // The comma assigns the value first and then returns true.
    if (p == "name") return out = o->name(), true;
    if (p == "tag") return out = o->tag(), true;
    if (p == "active") return out = o->activeSelf(), true;
    if (p == "position") return out = o->transform().position(), true;
    if (p == "rotation") return out = o->transform().eulerAngles(), true;
    if (p == "enabled") {
        Component* c = target.component;
        // On a bare object `enabled` means its first component; on a component reference it means
        // that component.
        if (!c && !o->components().empty()) c = o->components().front().get();
        if (!c) {
            error = o->name() + " has no component to be enabled";
            return false;
        }
        return out = c->enabled(), true;
    }
    const std::string_view fieldName = fieldForProperty(p);
    Component* owner = target.component;
    const FieldInfo* f = owner ? owner->type().findField(fieldName) : nullptr;
    // The named component is asked first, then the others on the same object, and `owner` moves to
    // the one that has the field. "#Bar.fill" has no component yet, so the first one with a
    // "fillAmount" is read.
    if (!f) f = findFieldOnObject(*o, fieldName, owner);
    if (!f) {
        error = o->name() + " has nothing with ." + p;
        return false;
    }
    out = f->get(*owner);
    return true;
}

// Converts the value to what the target takes and stores it. When a conversion or a setter
// refuses, the error names the target and the value, and false is returned.
bool RefResolver::write(const RefTarget& target, const Value& value, std::string& error) const {
    auto bad = [&](const std::string& what) {
        error = "cannot set " + what + " to " + formatValue(value);
        return false;
    };
    switch (target.kind) {
        case RefTarget::Kind::Field: {
            // A field may have no setter at all; calling an empty one would throw, so it is tested
            // first and the write is refused.
            bool ok = target.index >= 0
                          ? target.field->setAt(*target.component,
                                                static_cast<std::size_t>(target.index), value)
                          : (target.field->set && target.field->set(*target.component, value));
            return ok ? true : bad(target.field->name);
        }
        case RefTarget::Kind::AnimatorParameter: {
            int n = 0;
            if (!valueToInt(value, n)) return bad(target.property);
            static_cast<Animator*>(target.component)->SetInteger(target.property, n);
            return true;
        }
        case RefTarget::Kind::Property:
            break;
        default:
            // Objects, components, constants and empty targets end up here.
            error = "only fields and properties can be set";
            return false;
    }
    GameObject* o = target.object;
    const std::string& p = target.property;
    if (p == "active") {
        bool b = false;
        if (!valueToBool(value, b)) return bad(p);
        o->setActive(b);
        return true;
    }
    if (p == "enabled") {
        bool b = false;
        Component* c = target.component;
        // The same choice of component as in read, so a value that is set can be read back through
        // the same reference.
        if (!c && !o->components().empty()) c = o->components().front().get();
        if (!c || !valueToBool(value, b)) return bad(p);
        c->setEnabled(b);
        return true;
    }
    if (p == "position" || p == "rotation") {
        Vec3 v{};
        if (!valueToVec3(value, v)) return bad(p);
        if (p == "position") {
            o->transform().setPosition(v);
        } else {
            o->transform().setEulerAngles(v);
        }
        return true;
    }
    if (p == "name" || p == "tag") {
        std::string s;
        if (!valueToString(value, s)) return bad(p);
        if (p == "name")
            o->setName(s);
        else
            o->setTag(s);
        return true;
    }
    // The same lookup as in read. A missing field, a field without a setter and a refused value
    // all give the same message.
    const std::string_view fieldName = fieldForProperty(p);
    Component* owner = target.component;
    const FieldInfo* f = owner ? owner->type().findField(fieldName) : nullptr;
    if (!f) f = findFieldOnObject(*o, fieldName, owner);
    if (!f || !f->set || !f->set(*owner, value)) return bad(p);
    return true;
}

}  // namespace lv
