/*
 * Runs NativeAdsMAnager on a small hand-built panel while a setting makes the primary ad service
 * deliver an ad or withhold it. build() wires the component's public fields inside the open
 * callback, a few steps let the load end, and the test then compares the widgets with the ad that
 * the component holds.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/NativeAdsMAnager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/NativeAd.h"

namespace {

struct Native : lv::test::AdsFixture {
    lv::NativeAdsMAnager* native = nullptr;
    lv::GameObject* panel = nullptr;
    lv::Text* headline = nullptr;
    lv::Text* cta = nullptr;
    lv::Image* body = nullptr;
    lv::GameObject* button = nullptr;

    void build() {
        // The service is started before the scene opens, so that a load requested during the
        // opening finds it running.
        ads.primary().Initialize("app");
        open([this](lv::Scene& s) {
            panel = &s.createObject("Panel");
            headline = &s.createObject("Headline", panel).addComponent<lv::Text>();
            headline->text = "placeholder";
            cta = &s.createObject("Cta", panel).addComponent<lv::Text>();
            body = &s.createObject("Body", panel).addComponent<lv::Image>();
            button = &s.createObject("Button", panel);
            native = &s.createObject("Native").addComponent<lv::NativeAdsMAnager>();
            native->NativePanelgo = panel;
            native->headlinetxt = headline;
            native->CallToActionText = cta;
            native->imagemainbody = body;
            native->calltoactionbtnobjectgo = button;
            // bodytxt, icons and the ad-choices objects are left out: their steps are skipped.
        });
    }
};

}  // namespace

TEST(NativeAdsMAnager, ThePanelFillsOnceWhenTheAdLoadsAndStaysHiddenOtherwise) {
    for (const char* fill : {"always", "never"}) {
        Native f;
        // Set before build(), so the choice is in place before the scene can ask for an ad.
        f.settings.set("ads.primary.fill", fill);
        f.build();
        EXPECT_FALSE(f.panel->activeSelf()) << fill;
        f.step(2);
        const bool filled = std::string(fill) == "always";
        EXPECT_EQ(f.panel->activeSelf(), filled) << fill;
        // False after a fill as well as without one, so this flag does not tell whether the panel
        // has been filled.
        EXPECT_FALSE(f.native->unifiedNativeAdLoaded);
        if (!filled) {
            // Without an ad the texts keep what the scene gave them, and there is no nativeAd to
            // compare with, hence the continue.
            EXPECT_EQ(f.headline->text, "placeholder");
            continue;
        }
        ASSERT_TRUE(f.native->nativeAd);
        EXPECT_EQ(f.headline->text, f.native->nativeAd->headline);
        EXPECT_EQ(f.cta->text, f.native->nativeAd->callToAction);
        EXPECT_EQ(f.body->sprite, f.native->nativeAd->imageTextures.front());
        EXPECT_EQ(f.native->nativeAd->callToActionObject(), f.button);
        // build() wires no icon object, so the ad has none registered, while the button it did
        // wire is.
        EXPECT_EQ(f.native->nativeAd->iconObject(), nullptr);

        // Filled once per load: a later change of the label stays.
        f.headline->text = "edited";
        f.step(2);
        EXPECT_EQ(f.headline->text, "edited");
    }
}
