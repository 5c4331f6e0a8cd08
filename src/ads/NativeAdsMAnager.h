#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace lv {

class AdLoader;
class GameObject;
class Image;
class NativeAd;
class Text;

// A screen's panel showing one native ad. The panel stays hidden until an ad has loaded, is
// filled once per load, and is not reloaded.
class NativeAdsMAnager : public Component {
    LV_COMPONENT(NativeAdsMAnager)
public:
    static constexpr char kNativeUnit[] = "ads.primary.native";

    NativeAdsMAnager() = default;
    NativeAdsMAnager(const NativeAdsMAnager& other);
    ~NativeAdsMAnager() override;

    GameObject* NativePanelgo = nullptr;
    Image* imagemainbody = nullptr;
    Image* imageicon = nullptr;
    Image* imageadchoice = nullptr;
    Text* headlinetxt = nullptr;
    Text* bodytxt = nullptr;
    Text* CallToActionText = nullptr;
    GameObject* icon = nullptr;
    GameObject* adchoicebtnobjectgo = nullptr;
    GameObject* calltoactionbtnobjectgo = nullptr;

    std::shared_ptr<NativeAd> nativeAd;
    bool unifiedNativeAdLoaded = false;

    void awake() override;
    void update() override;
    void HandleUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> ad);

private:
    std::shared_ptr<AdLoader> loader_;
    // The loader's handler holds this weakly; it outlives the component if the load is late.
    std::shared_ptr<NativeAdsMAnager*> self_ = std::make_shared<NativeAdsMAnager*>(this);
};

}  // namespace lv
