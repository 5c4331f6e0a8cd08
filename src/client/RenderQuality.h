#pragma once

namespace lv {

// How much the 3D part of a frame draws: the shadow map's size (0: no shadows), the window's
// samples a pixel, and the fraction of the window's pixels the scene is drawn at (the UI keeps
// the full resolution). The desktop draws everything; in the browser the page picks a lighter
// tier for a phone's GPU (or software WebGL) and sets it before the game starts.
struct RenderQuality {
    int shadowMapSize = 2048;
    int samples = 4;
    float sceneScale = 1.0f;
    // The lean shading of a slow renderer's lower quality steps, from the start.
    bool lean = false;

    // The tier of this run, read once: the desktop's, or the one the page asked for
    // (Module.loamvaleQuality = {shadowMap, samples, scale, lean}, each optional), kept in
    // range. On the desktop LOAMVALE_QUALITY="shadowMap samples scale [lean]" sets one, to
    // measure a tier (lean 1 or 0).
    static const RenderQuality& current();
    // `wanted` within what the renderer can do: a shadow map of 0 or 256..4096 texels, 0..8
    // samples, a scale of 0.25..1 (and no samples below 1).
    static RenderQuality clamped(RenderQuality wanted);
    // "shadowMap samples scale [lean]" as LOAMVALE_QUALITY gives it (before clamping); a field
    // missing or unreadable keeps the desktop's value, so an empty text is the desktop's tier.
    static RenderQuality fromText(const char* text);
};

}  // namespace lv
