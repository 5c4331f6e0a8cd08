#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace lv {

class Text;

// The recommendation screen of "RecomendedScene": the garage sends the player here when they
// declined the recommended vehicle, to offer it once more before the level opens.
class Recomended_LogicGamePlay : public Component {
    LV_COMPONENT(Recomended_LogicGamePlay)
public:
    Text* TexTOfRecomendation = nullptr;
    int RecomendedIndex = 0;
    // What leaving through LoadingAndNext stores; yes replaces it with the recommended vehicle.
    int CurrentIndex = 0;
    bool IsItDrone = false;
    std::vector<GameObject*> RecomandationTractor;
    bool RecomendedOwned = false;
    GameObject* LoadingPanel = nullptr;

    void REcomendedFunYes();
    void LoadingAndNext();
    void CheckDroneAndTractorLevel();
    void TractorRecomandation();
    // Starts the timed sequence that opens level scene `a` after the loading delay.
    void SceneDelay4(int a);

    void start() override;

    static constexpr float kLevelLoadDelay = 10.6f;

private:
    Sequence loadLevelAfterDelay(int scene);
};

}  // namespace lv
