#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace lv {

// Reads a small file of the data folder that anyone could have replaced: only a regular file
// (not a FIFO, a device or a directory, which could block the launch or never end), never more
// than a bound, and without waiting on anything.
class BoundedFile {
public:
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
    struct Result {
        Status status = Status::Unreadable;
        std::string bytes;
    };

    static Result read(const std::filesystem::path& file, std::size_t maxBytes);
    // A few words for a log line: "is not a regular file", "is larger than 65536 bytes"...
    static std::string describe(Status status, std::size_t maxBytes);
};

}  // namespace lv
