#pragma once

#include <string>

namespace lv {

class Notices;

// A notice made but not yet shown. show() hands it to the notices that made it, which must still
// exist; toasts are made and shown at once, never kept.
class Toast {
public:
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;

    Toast(Notices& owner, std::string text, int duration)
        : owner_(&owner), text_(std::move(text)), duration_(duration) {}

    void show();

    const std::string& text() const { return text_; }
    int duration() const { return duration_; }

private:
    Notices* owner_;
    std::string text_;
    int duration_;
};

}  // namespace lv
