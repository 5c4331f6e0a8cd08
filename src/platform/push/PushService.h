#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lv {

class Journal;

// The push-notification SDK. It has no network here: initialisation and options go to the
// journal channel "push" (never the application id), and `openNotification` stands in for the
// player opening a notification, delivered to the handler at the next frame boundary.
class PushService {
public:
    enum class InFocusDisplay { None, InAppAlert, Notification };
    struct OpenedNotification {
        std::string body;
    };
    using OpenedHandler = std::function<void(const OpenedNotification&)>;

    explicit PushService(Journal& journal) : journal_(journal) {}

    // Initialisation as the SDK builds it: StartInit(id).HandleNotificationOpened(h).EndInit().
    PushService& StartInit(const std::string& appId);
    PushService& HandleNotificationOpened(OpenedHandler handler);
    void EndInit();
    void SetInFocusDisplaying(InFocusDisplay display);

    bool initialized() const { return initialized_; }
    InFocusDisplay inFocusDisplaying() const { return inFocus_; }

    void openNotification(std::string body);
    void frame();

    // "8-4-4-4-12" hexadecimal digits.
    static bool isAppId(const std::string& id);

private:
    Journal& journal_;
    bool starting_ = false;
    bool initialized_ = false;
    InFocusDisplay inFocus_ = InFocusDisplay::InAppAlert;
    OpenedHandler opened_;
    std::vector<std::string> pending_;
    std::vector<std::string> delivering_;
};

}  // namespace lv
