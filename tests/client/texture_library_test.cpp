/*
 * Pins down what the client derives from names alone: a texture name gives a kind, a kind gives
 * the surface the shader draws, and a picture's name gives a caption to show in its place. The
 * lookups are called directly, with no renderer set up.
 */
#include <gtest/gtest.h>

#include "client/TextureLibrary.h"

namespace lv {
namespace {

TEST(TextureLibrary, TheGamesSurfacesByName) {
    EXPECT_EQ(TextureLibrary::kindOf("textures/field_grass"), "grass");
    EXPECT_EQ(TextureLibrary::kindOf("textures/field_cultivated"), "soil");
    EXPECT_EQ(TextureLibrary::kindOf("Wheat_Ripe"), "crop");
    EXPECT_EQ(TextureLibrary::kindOf("pond"), "water");
    EXPECT_EQ(TextureLibrary::kindOf("TreeBark"), "wood");
    // An unknown name still gets a kind, and that kind maps to the plain surface below.
    EXPECT_EQ(TextureLibrary::kindOf("something"), "grain");
    // The states of a field: a sprayed crop is not ripe wheat, stubble is not standing crop.
    EXPECT_EQ(TextureLibrary::kindOf("textures/crop_sprayed"), "lush");
    EXPECT_EQ(TextureLibrary::kindOf("textures/stubble"), "stubble");
    EXPECT_EQ(TextureLibrary::kindOf("HarvestedField"), "stubble");
    // The word field does not decide: field_grass is grass, field_cultivated is soil and this one
    // is crop.
    EXPECT_EQ(TextureLibrary::kindOf("textures/field_crop"), "crop");
    EXPECT_EQ(TextureLibrary::kindOf("textures/furrow"), "soil");
    EXPECT_EQ(TextureLibrary::kindOf("DirtTrack"), "track");
    EXPECT_EQ(TextureLibrary::kindOf("textures/water"), "water");
}

TEST(TextureLibrary, SurfacesTheShaderTreatsApart) {
    using S = TextureLibrary::Surface;
    EXPECT_EQ(TextureLibrary::surfaceOfKind("grass"), S::Land);
    EXPECT_EQ(TextureLibrary::surfaceOfKind("track"), S::Land);
    // Rows keep their direction: no turned copy over them.
    EXPECT_EQ(TextureLibrary::surfaceOfKind("soil"), S::Rows);
    EXPECT_EQ(TextureLibrary::surfaceOfKind("stubble"), S::Rows);
    EXPECT_EQ(TextureLibrary::surfaceOfKind("lush"), S::Rows);
    EXPECT_EQ(TextureLibrary::surfaceOfKind("water"), S::Water);
    EXPECT_EQ(TextureLibrary::surfaceOfKind("wood"), S::Plain);
    EXPECT_EQ(TextureLibrary::surfaceOfKind("grain"), S::Plain);
}

}  // namespace
}  // namespace lv

#include "client/UiRenderer.h"

namespace lv {
namespace {

TEST(UiRenderer, CaptionsForPicturesThatDidNotShip) {
    EXPECT_EQ(UiRenderer::captionFor("ui/PauseButton"), "Pause");
    EXPECT_EQ(UiRenderer::captionFor("ui/CameraButton"), "Camera");
    // A capital inside the name starts a new word, after the folder is dropped.
    EXPECT_EQ(UiRenderer::captionFor("ui/SteerLeft"), "Steer Left");
    // Button goes only from the end of a name; here it leads, so it stays, and the underscore
    // becomes a space.
    EXPECT_EQ(UiRenderer::captionFor("ui/button_no"), "Button no");
    EXPECT_EQ(UiRenderer::captionFor("ads/native_icon"), "Native");
    // A run of capitals stays one word, not H U D.
    EXPECT_EQ(UiRenderer::captionFor("HUD"), "HUD");
    EXPECT_EQ(UiRenderer::captionFor(""), "");
}

}  // namespace
}  // namespace lv
