#pragma once

#include <string>

#include "engine/core/Component.h"

namespace lv {

class GameLogic;

// Two small aids of a cultivation level: the end of the field work (hold the level and ask for
// the implement to be detached) and the last destination's trigger. Both write the status line
// in the player's language.
class playerCOlliderCheck : public Component {
    LV_COMPONENT(playerCOlliderCheck)
public:
    static constexpr char kFieldDoneText[] =
        "field has been cultivated now plz go and dettach the cultivator";
    static constexpr char kGameOverText[] = "game over";

    void FieldWorkDone();

    void start() override;
    void onTriggerEnter(GameObject& other) override;

private:
    std::string inPlayersWords(const char* english);
    GameLogic* level();
    GameLogic* level_ = nullptr;
};

}  // namespace lv
