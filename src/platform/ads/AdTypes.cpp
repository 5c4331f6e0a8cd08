/*
 * Gives the ad enums fixed, readable names. The results are string literals, so callers neither
 * free them nor need to copy them.
 */
#include "platform/ads/AdTypes.h"

namespace lv {

const char* positionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "top";
        case AdPosition::Bottom:
            return "bottom";
        case AdPosition::TopLeft:
            return "top-left";
        case AdPosition::TopRight:
            return "top-right";
        case AdPosition::BottomLeft:
            return "bottom-left";
        case AdPosition::BottomRight:
            return "bottom-right";
        case AdPosition::Center:
            return "center";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // caller still gets a printable string, not a null pointer.
    return "?";
}

const char* showResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            return "Finished";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Failed:
            return "Failed";
    }
    return "?";
}

}  // namespace lv
