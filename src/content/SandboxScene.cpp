#include "content/SandboxScene.h"

#include "engine/core/Scene.h"
#include "foundations/SetLanguageButton.h"
#include "platform/localization/LanguageNames.h"

namespace lv {

void buildSandboxScene(Scene& scene) {
    GameObject& panel = scene.createObject("LanguagePanel");
    auto& languages = panel.addComponent<SetLanguageButton>();
    for (std::string_view name : LanguageNames::markOrder) {
        GameObject& mark = scene.createObject(std::string("Mark") + std::string(name), &panel);
        mark.setActive(false);
        languages.toggleLanguage.push_back(&mark);
    }
    GameObject& crate = scene.createObject("Crate");
    crate.setTag("crate");
    crate.transform().setPosition(Vec3{1, 0, 2});
    scene.createObject("Marker").transform().setPosition(Vec3{10, 0, -4});
}

}  // namespace lv
