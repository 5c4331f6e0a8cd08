/*
 * Builds a small scene around one Tutorial component and keeps pointers to the parts a test
 * presses or reads. A test prepares the store or language first, then calls build(), which opens
 * the scene and runs one frame. The pointers are null and the control list is empty until then.
 * After that the test presses buttons or calls the tutorial, and reads the outcome through
 * usable() and hint().
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleService.h"
#include "support/GameFixture.h"
#include "tutorial/Tutorial.h"

namespace lv::test {

// A level with just what the tutorial touches (no level controller: its timer is another part's): a
// player tractor, the panel, the hint label, the pause and settings buttons and six control
// buttons.
struct TutorialFixture : GameFixture {
    VehicleService vehicles{engine};
    Tutorial* tutorial = nullptr;
    VehicleController* vehicle = nullptr;
    Rigidbody* body = nullptr;
    Button* pause = nullptr;
    // Hides the Settings member of the same name in GameServices; that one is reached as
    // GameServices::settings.
    Button* settings = nullptr;
    std::vector<Button*> controls;

    TutorialFixture() { platform.vehicles = &vehicles; }

    // `configure` runs on the tutorial before the scene starts (texts, level kind).
    template <class Configure>
    void build(Configure configure, int controlCount = 8) {
        // The lambda captures locals by reference, so it may run only while build() is on the
        // stack.
        open([&](Scene& s) {
            GameObject& tractor = s.createObject("Tractor");
            body = &tractor.addComponent<Rigidbody>();
            // The scene has no ground to hold the tractor up.
            body->useGravity = false;
            vehicle = &tractor.addComponent<VehicleController>();
            vehicle->isPlayerVehicle = true;
            pause = &s.createObject("PauseButton").addComponent<Button>();
            settings = &s.createObject("SettingsButton").addComponent<Button>();
            GameObject& holder = s.createObject("Tutorial");
            tutorial = &holder.addComponent<Tutorial>();
            tutorial->PauseButton = pause;
            tutorial->SettingButton = settings;
            GameObject& panel = s.createObject("Panel");
            tutorial->tutorialImg = &panel.addComponent<Image>();
            tutorial->TutorialTextLatest =
                &s.createObject("PanelText", &panel).addComponent<Text>();
            panel.setActive(false);
            tutorial->TutorialText = &s.createObject("Hint").addComponent<Text>();
            for (int i = 0; i < controlCount; ++i) {
                controls.push_back(
                    &s.createObject("Control" + std::to_string(i)).addComponent<Button>());
                // Both lists get the same buttons in the same order, so controls[i] is
                // DroneControllerButton[i].
                tutorial->DroneControllerButton.push_back(controls.back());
            }
            // Each text carries its list and index, so "hint 4" can only be TutorialMsg[4] and
            // "panel 1" only TutorialStrings[1].
            for (int i = 0; i < 11; ++i) {
                tutorial->TutorialMsg.push_back("hint " + std::to_string(i));
                tutorial->TutorialStrings.push_back("panel " + std::to_string(i));
            }
            // Runs last, so a test can read or replace what was set above.
            configure(*tutorial);
        });
        frames(1);  // every component has started
    }

    std::vector<bool> usable() const {
        std::vector<bool> out;
        for (const Button* b : controls) out.push_back(b->interactable);
        return out;
    }
    std::string hint() const { return tutorial->TutorialText->text; }
};

}  // namespace lv::test
