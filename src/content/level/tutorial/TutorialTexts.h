#pragma once

#include <string>

namespace lv {

class Tutorial;

// The tutorial texts shipped in data/tutorial/<kind>.json: English panel and hint lists, one
// shared list per other language, Japanese and Arabic joined with "+" as the tutorial reads them.
class TutorialTexts {
public:
    static void fill(Tutorial& tutorial, const std::string& kind);
};

}  // namespace lv
