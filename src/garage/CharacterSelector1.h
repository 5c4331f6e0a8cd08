#pragma once

#include "garage/SingleKindGarage.h"

namespace lv {

// The drone-only garage of "garage". Drones 0 to 5 are owned under `gadidrone<n>`; the chosen
// one is stored under `cardrone`, and the screen opens on it next time.
class CharacterSelector1 : public SingleKindGarage {
    LV_COMPONENT(CharacterSelector1)
public:
    // Every drone model takes this object's position, rotation and scale.
    GameObject* ScaleFactor = nullptr;

    static constexpr float kPanelHideDelay = 0.4f;

protected:
    std::string ownershipKey(int n) const override;
    void applyUnlockAll() override;
    void beforeModels() override;
    void storeChoice() override;
    void leaveForShop() override;
    const char* recommendationQuestion() const override;
    void hideRecommendationPanel() override;
    void placeModel(GameObject& model, const GameObject& original) override;
};

}  // namespace lv
