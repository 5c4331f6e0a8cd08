#pragma once

#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace lv::test {

// A player who taps everything: every active, interactable button of whatever is on screen,
// `rounds` times, with `framesAfterClick` frames after each tap and `framesAfterRound` after each
// round, so scene changes and delayed steps take place. Returns the taps a button took.
inline int pressEverything(GameHost& host, int rounds, int framesAfterRound,
                           int framesAfterClick = 0) {
    constexpr float kFrame = 1.0f / 60.0f;
    int clicks = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Button*> buttons;
        host.engine().findObjectsOfType<Button>(buttons);
        std::vector<ObjectHandle> handles;
        for (Button* b : buttons) handles.push_back(b->gameObject().handle());
        for (const ObjectHandle& h : handles) {
            // A tap may have destroyed or hidden the ones after it.
            GameObject* o = host.engine().resolve(h);
            if (!o || !o->activeInHierarchy()) continue;
            Button* b = o->getComponent<Button>();
            if (b && b->interactable && b->click()) ++clicks;
            for (int i = 0; i < framesAfterClick; ++i) host.frame(kFrame);
        }
        for (int i = 0; i < framesAfterRound; ++i) host.frame(kFrame);
    }
    return clicks;
}

}  // namespace lv::test
