#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lv {

// The language source of term-bound labels: term -> language name -> text, read from a JSON
// file of the form { "Shop": { "English": "Shop", "French": "Boutique", ... }, ... }.
class TermSource {
public:
    TermSource() = default;

    // A missing or malformed file is logged and leaves the source empty; a malformed entry is
    // logged and skipped, the rest of the file still counts.
    static TermSource load(const std::filesystem::path& path);
    static TermSource parse(std::string_view json, std::string_view origin);

    // The term's text in that language, or nullptr when the source has none.
    const std::string* find(std::string_view term, std::string_view language) const;

    std::size_t termCount() const { return terms_.size(); }

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Texts, std::less<>> terms_;
};

}  // namespace lv
