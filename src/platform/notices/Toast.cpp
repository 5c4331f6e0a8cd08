/*
 * Queues a copy of the toast's text with its owner.
 */
#include "platform/notices/Toast.h"

#include "platform/notices/Notices.h"

namespace lv {

void Toast::show() {
    owner_->enqueue(text_, duration_);
}

}  // namespace lv
