/*
 * Makes a toast over the current activity and shows it at once.
 */
#include "platform/notices/ShowNotice.h"

namespace lv {

void showNotice(Notices& notices, std::string text) {
    notices.makeText(notices.currentActivity(), std::move(text), Toast::LENGTH_LONG).show();
}

}  // namespace lv
