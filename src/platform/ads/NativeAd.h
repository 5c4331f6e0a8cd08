#pragma once

#include <string>
#include <vector>

namespace lv {

class GameObject;
class AdBackend;
class AdObject;

// A loaded native ad: texts and the names of its pictures, which the screen puts into its own
// labels and images. The screen registers its clickable objects so that taps reach the ad.
class NativeAd {
public:
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string iconTexture;
    std::string adChoicesLogoTexture;
    std::vector<std::string> imageTextures;

    std::string GetHeadlineText() const { return headline; }
    std::string GetBodyText() const { return body; }
    std::string GetCallToActionText() const { return callToAction; }
    std::string GetIconTexture() const { return iconTexture; }
    std::string GetAdChoicesLogoTexture() const { return adChoicesLogoTexture; }
    const std::vector<std::string>& GetImageTextures() const { return imageTextures; }

    bool RegisterIconImageGameObject(GameObject* object) { return registered(object, iconObject_); }
    bool RegisterAdChoicesLogoGameObject(GameObject* object) {
        return registered(object, adChoicesObject_);
    }
    bool RegisterCallToActionGameObject(GameObject* object) {
        return registered(object, callToActionObject_);
    }

    GameObject* iconObject() const { return iconObject_; }
    GameObject* adChoicesObject() const { return adChoicesObject_; }
    GameObject* callToActionObject() const { return callToActionObject_; }

private:
    static bool registered(GameObject* object, GameObject*& slot) {
        slot = object;
        return object != nullptr;
    }
    GameObject* iconObject_ = nullptr;
    GameObject* adChoicesObject_ = nullptr;
    GameObject* callToActionObject_ = nullptr;
};

}  // namespace lv
