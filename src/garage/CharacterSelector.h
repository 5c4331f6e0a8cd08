#pragma once

#include "garage/SingleKindGarage.h"

namespace lv {

// The tractor-only garage of "garage", opened by the older level map. Tractors 0 to 5 are owned
// under `gadi<n>` and the chosen one is stored under `car`.
class CharacterSelector : public SingleKindGarage {
    LV_COMPONENT(CharacterSelector)
public:
    GameObject* BlackScreen = nullptr;
    bool IsItDrone = false;

    // Runs the ad manager's video; its reward only acts inside a level, so nothing is granted here.
    void WatchRewardedVideo();

    void awake() override;

    static constexpr float kModelX = -2.8f;
    static constexpr float kModelZ = -2.6f;

protected:
    std::string ownershipKey(int n) const override;
    void applyUnlockAll() override;
    void storeChoice() override;
    void leaveForShop() override;
    const char* recommendationQuestion() const override;
    void checkKind() override;
    void placeModel(GameObject& model, const GameObject& original) override;
};

}  // namespace lv
