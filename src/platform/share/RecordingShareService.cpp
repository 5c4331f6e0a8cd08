/*
 * Writes each share to the journal and reports Shared; an empty subject still leaves the " | " in
 * front.
 */
#include "platform/share/RecordingShareService.h"

#include "platform/journal/Journal.h"

namespace lv {

ShareService::Outcome RecordingShareService::share(const std::string& subject,
                                                   const std::string& text) {
    journal_.record(kChannel, subject + " | " + text);
    return Outcome::Shared;
}

}  // namespace lv
