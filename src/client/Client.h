#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/FrameStats.h"
#include "client/Inspector.h"
#include "client/QualityGovernor.h"
#include "client/SceneTarget.h"
#include "client/VehicleControls.h"
#include "engine/ui/Rect.h"
#include "menus/ApplicationQuit.h"

namespace lv {

class GameHost;
class Window;
class FontSet;
class TextShaper;
class LabelCache;
class TextureLibrary;
class EffectsRenderer;
class SceneRenderer;
class UiRenderer;
class SoundBank;
class AdsView;
class PlayerInput;
class AudioMixer;
struct CommandLine;

struct ClientOptions {
    std::optional<std::string> screenshot;  // save the frame at `after` seconds, then quit
    float after = 0.0f;
    std::optional<std::string> script;
    std::optional<float> seconds;  // quit after this much game time
    bool hidden = false;           // no window on screen (tests)
};

// The game in a window: one frame is events -> input -> the game's frame, inside which the
// engine's render step draws the 3D scene, the UI and the overlays and presents them.
class Client {
public:
    explicit Client(GameHost& host);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    // Window, GL, UI and renderers; false (with the reason) when there is no display or no GL.
    bool open(bool hidden, std::string& error);
    // One frame of `dt` seconds, with the player's input.
    void frame(float dt);
    bool quitRequested() const { return quit_; }
    // Lets the 3D view draw fewer pixels and cheaper shadows when frames come too slowly (the
    // game as played; off for pictures that must come out the same every time).
    void adaptiveQuality(bool on) { adaptive_ = on; }
    const QualityGovernor& governor() const { return governor_; }
    // Keeps a copy of every frame drawn from now on (tests look at the pixels).
    void keepFrames(bool keep) { keepFrames_ = keep; }
    // The last drawn frame as RGBA, top row first; false before one was kept.
    bool lastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    // Asks for the next drawn frame to be saved.
    void requestScreenshot(std::filesystem::path file) { screenshotFile_ = std::move(file); }
    bool screenshotSaved() const { return screenshotSaved_; }
    const FrameStats& stats() const { return stats_; }
    int drawnRenderers() const;
    // The 3D part of the frame, for the frame-budget benchmark (null before open()).
    const SceneRenderer* sceneRenderer() const { return scene_.get(); }
    SceneRenderer* sceneRenderer() { return scene_.get(); }
    std::size_t drawnWidgets() const;
    // The UI as drawn last (tests read which captions its buttons showed).
    const UiRenderer& ui() const { return *ui_; }

    int run(const ClientOptions& options);
    // Where the widget named `name` takes taps now, in the page's (window) coordinates, y down;
    // "AdClose" is the close button of a full-screen ad.
    bool tapTargetOf(const std::string& name, Rect& windowCoordinates) const;
    // Every control a player can work now, one a line: "name x y width height" in the page's
    // coordinates, y down (the page's layout checks at each screen shape read these).
    std::string controlsOnScreen() const;
    // The phone's lean from its orientation sensor (the page reads it), -1..1.
    void deviceTilt(float lean) { controls_.deviceTilt(lean); }

private:
    void render();
    void pollEvents(bool feedGame);
    void drawOverlay();
    void printFrameTimes() const;
    void showNoticeOfScreenshot(const std::filesystem::path& file);

    GameHost& host_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextShaper> shaper_;
    std::unique_ptr<LabelCache> labels_;
    std::unique_ptr<TextureLibrary> textures_;
    std::unique_ptr<TextureLibrary> sprites_;
    std::unique_ptr<EffectsRenderer> effects_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<AdsView> ads_;
    std::unique_ptr<PlayerInput> input_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<AudioMixer> mixer_;
    Inspector inspector_;
    VehicleControls controls_;
    SceneTarget sceneTarget_;
    QualityGovernor governor_;
    bool adaptive_ = false;
    std::uint64_t lastRender_ = 0;
    FrameStats stats_;
    bool imgui_ = false;
    bool quit_ = false;
    ApplicationQuit quitHook_;  // the main menu's quit button closes the window through this
    bool overlay_ = false;
    bool inspectorOpen_ = false;
    bool scripted_ = false;
    std::uint64_t lastCounter_ = 0;
    std::uint64_t frameStart_ = 0;

    std::shared_ptr<Client*> alive_;
    std::optional<std::filesystem::path> screenshotFile_;
    std::optional<double> screenshotAt_;
    std::optional<std::filesystem::path> screenshotPath_;
    bool screenshotOk_ = false;
    bool screenshotSaved_ = false;
    bool keepFrames_ = false;
    int keptWidth_ = 0, keptHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Starts the window for the command line; with no display it says so and returns non-zero.
int runClient(GameHost& host, const CommandLine& commandLine);

}  // namespace lv
