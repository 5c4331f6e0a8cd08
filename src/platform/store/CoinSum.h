#pragma once

namespace lv {

// Every change of the coin balance goes through here: a balance near the top of an int must not
// wrap to a negative one, and no sum takes it below zero.
class CoinSum {
public:
    static int add(int balance, long long change);
};

}  // namespace lv
