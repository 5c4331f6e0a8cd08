#pragma once

namespace lv {

class Component;
class Engine;
class ProgressStore;
class Localization;
class ArabicShaper;
class Notices;
class Settings;
class Journal;
class Browser;

// The device services a game component talks to, handed to the engine by the app (tests hand in
// fakes). Components reach it through their engine: Platform::of(*this).store->getInt("coins").
struct Platform {
    ProgressStore* store = nullptr;
    Localization* localization = nullptr;
    ArabicShaper* shaper = nullptr;
    Notices* notices = nullptr;
    Settings* settings = nullptr;
    Journal* journal = nullptr;
    Browser* browser = nullptr;

    static Platform& of(const Component& component);
    static Platform* find(Engine& engine);
};

}  // namespace lv
