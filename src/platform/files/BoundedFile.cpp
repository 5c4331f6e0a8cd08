/*
 * Reads a whole file into memory only if it is a regular file of at most the given size. The
 * checks are made on the opened descriptor, so the file that was checked is the one that is read,
 * even if its name is moved meanwhile. On failure the result carries no bytes, and its status can
 * be turned into text for a log line by describe().
 */
#include "platform/files/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lv {

BoundedFile::Result BoundedFile::read(const std::filesystem::path& file, std::size_t maxBytes) {
    Result result;
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? Status::Missing : Status::Unreadable;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = Status::NotRegular;
        return result;
    }
    // The size is checked before the buffer is allocated; a file of exactly maxBytes is accepted.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        result.status = Status::TooLarge;
        return result;
    }
    // One byte past the bound tells a file that grew since the size was taken.
    result.bytes.resize(maxBytes + 1);
    std::size_t got = 0;
    // One read may deliver less than was asked for, so this goes on until the end of the file or a
    // full buffer.
    while (got < result.bytes.size()) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        // An interrupted call has read nothing and is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // With a bound of 65536 the buffer holds 65537 bytes; filling it proves the file is over the
    // bound.
    if (got > maxBytes) {
        result.bytes.clear();
        result.status = Status::TooLarge;
        return result;
    }
    result.bytes.resize(got);
    result.status = Status::Ok;
    return result;
}

std::string BoundedFile::describe(Status status, std::size_t maxBytes) {
    switch (status) {
        case Status::Ok:
            return "was read";
        case Status::Missing:
            return "does not exist";
        case Status::NotRegular:
            return "is not a regular file";
        case Status::TooLarge:
            return "is larger than " + std::to_string(maxBytes) + " bytes";
        case Status::Unreadable:
            break;
    }
    return "cannot be read";
}

}  // namespace lv
