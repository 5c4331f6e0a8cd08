/*
 * Journals the SDK calls and passes opened notifications to the game's handler. openNotification
 * only queues a body; frame() delivers the queue, and the handler runs only once EndInit has been
 * called and a handler is set. Set-up calls made out of order are warned about but still take
 * effect.
 */
#include "platform/push/PushService.h"

#include <cctype>

#include "engine/core/Log.h"
#include "platform/journal/Journal.h"

namespace lv {

// The length is 32 digits plus 4 dashes, and the dashes sit at indexes 8, 13, 18 and 23.
bool PushService::isAppId(const std::string& id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

PushService& PushService::StartInit(const std::string& appId) {
    journal_.record("push", "StartInit");
    // A malformed id only warns; initialisation goes on, and the warning leaves the id itself out.
    if (!isAppId(appId)) Log::warn("the push application id is not of the 8-4-4-4-12 form");
    starting_ = true;
    return *this;
}

PushService& PushService::HandleNotificationOpened(OpenedHandler handler) {
    journal_.record("push", "HandleNotificationOpened");
    opened_ = std::move(handler);
    return *this;
}

void PushService::EndInit() {
    journal_.record("push", "EndInit");
    if (!starting_) Log::warn("push EndInit without StartInit");
    starting_ = false;
    initialized_ = true;
}

void PushService::SetInFocusDisplaying(InFocusDisplay display) {
    inFocus_ = display;
    const char* name = display == InFocusDisplay::Notification ? "Notification"
                       : display == InFocusDisplay::InAppAlert ? "InAppAlert"
                                                               : "None";
    journal_.record("push", std::string("SetInFocusDisplaying ") + name);
}

void PushService::openNotification(std::string body) {
    pending_.push_back(std::move(body));
}

void PushService::frame() {
    if (pending_.empty()) return;
    // Swapping first lets a handler call openNotification without changing the vector being looped
    // over; the new body waits for the next frame().
    delivering_.swap(pending_);
    for (const std::string& body : delivering_) {
        journal_.record("push", "opened");
        // Without a ready handler the body is still journalled as opened, then dropped, not kept
        // for later.
        if (initialized_ && opened_) opened_(OpenedNotification{body});
    }
    delivering_.clear();
}

}  // namespace lv
