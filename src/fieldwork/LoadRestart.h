#pragma once

#include "engine/core/Component.h"

namespace lv {

// On a vehicle: picks up coins, fuel cans and check points it drives through (with a little
// effect; the pickups give nothing), and stops dead at the finish point or against a barrier.
class LoadRestart : public Component {
    LV_COMPONENT(LoadRestart)
public:
    GameObject* EffectPArticle = nullptr;
    GameObject* EffectPArticleTemp = nullptr;

    void onTriggerEnter(GameObject& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void stopHere();
    void pickUp(GameObject& other);
};

}  // namespace lv
