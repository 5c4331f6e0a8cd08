#pragma once

namespace lv {

// Says that data kept between runs has just landed in the data folder (a store commit, a
// remembered language, a daily claim). In the browser the folder lives in memory and the page
// copies it to the browser's own storage on this signal, so a reload straight after a change
// still finds it; on the desktop the files are already on disk and the signal only counts.
class SaveSignal {
public:
    static void landed();
    // How many times the signal was given in this process (for tests).
    static int count();
};

}  // namespace lv
