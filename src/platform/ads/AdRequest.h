#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lv {

// What an ad load asks for. An empty request is the "plain request" (no keywords or options).
struct AdRequest {
    enum class Gender { Unknown, Male, Female };
    struct Date {
        int year = 0, month = 0, day = 0;
        bool operator==(const Date&) const = default;
    };

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<Date> birthday;
    std::optional<bool> tagForChildDirectedTreatment;
    std::map<std::string, std::string> extras;

    bool plain() const {
        return testDevices.empty() && keywords.empty() && gender == Gender::Unknown && !birthday &&
               !tagForChildDirectedTreatment && extras.empty();
    }
};

}  // namespace lv
