/*
 * Fills a scene with a language panel and a handful of plain objects. The panel's marks and its
 * buttons both come from a walk over LanguageNames::markOrder, so the mark and the button at one
 * index stand for the same language. A press calls SetLanguageNow on the panel's SetLanguageButton
 * with the language's name as the argument.
 */
#include "content/SandboxScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundations/SetLanguageButton.h"
#include "foundations/localizeterm.h"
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
    for (std::size_t i = 0; i < LanguageNames::markOrder.size(); ++i) {
        const std::string name(LanguageNames::markOrder[i]);
        GameObject& button = scene.createObject("Button" + name, &panel);
        // Component and method are given as text, so renaming either one without changing this
        // line still compiles and leaves the buttons without their target.
        button.addComponent<Button>().onClick.add(panel, "SetLanguageButton", "SetLanguageNow",
                                                  Value{name});
    }
    GameObject& shop = scene.createObject("ShopLabel");
    auto& label = shop.addComponent<Text>();
    label.text = "Shop";
    shop.addComponent<localizeterm>().locaaa = &label;
    GameObject& locked = scene.createObject("LockedButton");
    locked.addComponent<Button>().interactable = false;
    scene.createObject("Switch").addComponent<Toggle>();

    GameObject& crate = scene.createObject("Crate");
    crate.setTag("crate");
    crate.transform().setPosition(Vec3{1, 0, 2});
    scene.createObject("Marker").transform().setPosition(Vec3{10, 0, -4});
}

}  // namespace lv
