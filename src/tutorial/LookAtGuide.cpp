/*
 * Keeps an object turned toward the current waypoint and advances that waypoint from trigger
 * contacts. The index a and RealTarget belong together: start and reach set both, and update only
 * reads the target. Each contact first refreshes MovetoNext from the level's mode and event flags,
 * and reach runs only if it allows the move.
 */
#include "tutorial/LookAtGuide.h"

#include <charconv>
#include <string>

#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "fieldwork/HarvesterTest.h"
#include "fieldwork/combinerScript.h"
#include "flight/HeliController.h"

namespace lv {

LV_REFLECT(LookAtGuide)
void LookAtGuide::reflect(TypeBuilder<LookAtGuide>& t) {
    using G = LookAtGuide;
    t.field(LV_MEMBER(G, AllPoints))
        .field(LV_MEMBER(G, toStopPoint))
        .field(LV_MEMBER(G, IsItHelil))
        .field(LV_MEMBER(G, IsItHarvest))
        .field(LV_MEMBER(G, transportlevel))
        .field(LV_MEMBER(G, a))
        .field(LV_MEMBER(G, RealTarget))
        .field(LV_MEMBER(G, MovetoNext));
}

void LookAtGuide::start() {
    a = 0;
    RealTarget = point(0);
}

void LookAtGuide::update() {
    if (!RealTarget) return;
    // A fresh one-second turn each frame; only the newest one matters, so the older is dropped.
    Tweener::kill(gameObject());
    Tweener::lookAt(gameObject(), RealTarget->transform().position(), turnSeconds);
}

GameObject* LookAtGuide::point(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= AllPoints.size()) return nullptr;
    return AllPoints[static_cast<std::size_t>(index)];
}

// Unused slots hold -1, which never equals a, since a starts at 0 and reach gives it no negative
// value.
bool LookAtGuide::waitsAt(int slot) const {
    return static_cast<std::size_t>(slot) < toStopPoint.size() &&
           toStopPoint[static_cast<std::size_t>(slot)] == a;
}

void LookAtGuide::decideMoveOn() {
    if (transportlevel && !IsItHarvest) {
        MovetoNext = true;
        // These flags are static, so setting them here changes them for everything else that reads
        // combinerScript.
        for (int k = 0; k < 3; ++k) combinerScript::eventbool[static_cast<std::size_t>(k)] = true;
    } else if (IsItHarvest) {
        if (waitsAt(0))
            MovetoNext = HarvesterTest::eventbool[0];
        else if (waitsAt(1))
            MovetoNext = HarvesterTest::eventbool[1];
        else
            MovetoNext = true;
    } else if (IsItHelil) {
        // Only slot 0 is consulted in this mode; at other waypoints MovetoNext keeps the value it
        // had.
        if (waitsAt(0)) MovetoNext = HeliController::fildworkdoneonheli;
    } else {
        MovetoNext = true;
        for (int k = 0; k < 4; ++k) {
            if (waitsAt(k)) {
                MovetoNext = combinerScript::eventbool[static_cast<std::size_t>(k)];
                break;
            }
        }
    }
}

// Asked again for as long as the contact lasts, so an event that happens while the machine already
// stands in the waypoint still lets it move on.
void LookAtGuide::onTriggerStay(GameObject& other) {
    decideMoveOn();
    if (!other.compareTag(waypointTag) || !MovetoNext) return;
    reach(other);
}

void LookAtGuide::reach(GameObject& waypoint) {
    const int last = static_cast<int>(AllPoints.size()) - 1;
    if (last < 0) return;
    if (a < last) {
        const std::string& name = waypoint.name();
        int number = 0;
        // The whole name must be a plain number: "3" passes, while "3a" or an empty name is
        // refused before the target or any waypoint changes.
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error != std::errc{} || end != name.data() + name.size() || number < 0) {
            Log::warn("LookAtGuide: waypoint " + name + " is not named by its number");
            return;
        }
        // Reaching the last waypoint keeps it the target rather than running past the list.
        a = number + 1 > last ? last : number + 1;
        if (GameObject* next = point(a)) next->setActive(true);
    }
    // The next index comes from the waypoint touched, not from the old a. With six points,
    // touching "2" gives a = 3 and hides 0 to 2, even if some of them were skipped.
    RealTarget = point(a);
    waypoint.setActive(false);
    for (int i = 0; i < a; ++i) {
        if (GameObject* before = point(i)) before->setActive(false);
    }
}

}  // namespace lv
