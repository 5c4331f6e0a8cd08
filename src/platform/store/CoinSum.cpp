#include "platform/store/CoinSum.h"

#include <algorithm>
#include <limits>

namespace lv {

int CoinSum::add(int balance, long long change) {
    // Both fit in a long long with room to spare, so the sum itself cannot overflow.
    const long long sum = static_cast<long long>(balance) +
                          std::clamp<long long>(change, std::numeric_limits<int>::min() * 2LL,
                                                std::numeric_limits<int>::max() * 2LL);
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace lv
