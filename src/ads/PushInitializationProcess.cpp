/*
 * Starts the push SDK after a delay and records the body of the last notification opened. The
 * start hook schedules OnPushInit by the name registered in reflect; that method finds the push
 * service and hands it a handler that writes only to a static string.
 */
#include "ads/PushInitializationProcess.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "platform/Platform.h"
#include "platform/push/PushService.h"
#include "platform/settings/Settings.h"

namespace lv {

std::string PushInitializationProcess::lastOpenedBody;

LV_REFLECT(PushInitializationProcess)
void PushInitializationProcess::reflect(TypeBuilder<PushInitializationProcess>& t) {
    t.op(LV_MEMBER(PushInitializationProcess, OnPushInit));
    // The setter returns false for every value, so the property can be read but not set; the
    // getter ignores its instance because the string is static.
    t.property(
        "lastOpenedBody", [](const PushInitializationProcess&) { return lastOpenedBody; },
        [](PushInitializationProcess&, const Value&) { return false; });
}

void PushInitializationProcess::start() {
    invoke("OnPushInit", 2.0f);
}

void PushInitializationProcess::OnPushInit() {
    Platform* p = Platform::find(engine());
    if (!p || !p->push) {
        Log::warn("no push service to start");
        return;
    }
    const std::string appId = p->settings ? p->settings->getString(kAppIdSetting) : std::string();
    // The handler outlives this component (the SDK keeps it), so it holds nothing of it.
    p->push->StartInit(appId)
        .HandleNotificationOpened(
            [](const PushService::OpenedNotification& n) { lastOpenedBody = n.body; })
        .EndInit();
    p->push->SetInFocusDisplaying(PushService::InFocusDisplay::Notification);
}

}  // namespace lv
