// In the browser the log goes to the page's console, where a player's developer tools show it:
// the page has no file a player could send.
#ifdef __EMSCRIPTEN__
#include "platform/log/FileLogSink.h"

namespace lv {

struct FileLogSink::Impl {};

FileLogSink::FileLogSink(const std::filesystem::path&) {}
FileLogSink::~FileLogSink() = default;
void FileLogSink::flush() {}

}  // namespace lv
#endif
