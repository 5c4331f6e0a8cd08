/*
 * Puts a shared link where the player can paste it, and says so in a notice. share() journals the
 * share, tries the tools in order through copyWith(), and falls back to a notice showing the text.
 * On the desktop copyWith() starts a tool, feeds it through a pipe and waits briefly; one still
 * running after that goes into running_, which reapFinished() goes through at the next share and
 * in the destructor. In the browser the share sheet comes first, and copyWith() uses the page's
 * clipboard.
 */
#include "platform/share/ClipboardShareService.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "platform/journal/Journal.h"
#include "platform/localization/LocalizedText.h"
#include "platform/notices/ShowNotice.h"

#ifdef __EMSCRIPTEN__
// In the browser: the system's share sheet where the browser has one (a phone's), else the
// page's clipboard.
// clang-format off
EM_JS(int, webShare, (const char* subject, const char* text), {
    if (!navigator.share) return 0;
    navigator.share({title: UTF8ToString(subject), text: UTF8ToString(text)}).catch(function() {});
    return 1;
});
// The browser writes later, so 1 means the write was requested, not that it has finished.
EM_JS(int, webCopy, (const char* content), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(content)).catch(function() {});
    return 1;
});
// clang-format on
#else
extern char** environ;
#endif

namespace lv {

namespace {

#ifndef __EMSCRIPTEN__
// Bounds the time one tool can hold the thread that called share(); at 5 ms a step that is about
// 300 polls.
constexpr auto kWaitLimit = std::chrono::milliseconds(1500);
constexpr auto kWaitStep = std::chrono::milliseconds(5);
#endif

TextSet copiedText() {
    return TextSet{.English = "Link copied to the clipboard",
                   .French = "Lien copié dans le presse-papiers",
                   .Chinese = "链接已复制到剪贴板",
                   .Portuguese = "Link copiado para a área de transferência",
                   .Russian = "Ссылка скопирована в буфер обмена",
                   .Hindi = "लिंक क्लिपबोर्ड पर कॉपी किया गया",
                   .Spanish = "Enlace copiado al portapapeles",
                   .Arabic = "تم نسخ الرابط إلى الحافظة",
                   .japanese = "リンクをクリップボードにコピーしました"};
}

TextSet shareThisText() {
    return TextSet{.English = "Share this link:",
                   .French = "Partagez ce lien :",
                   .Chinese = "分享此链接：",
                   .Portuguese = "Compartilhe este link:",
                   .Russian = "Поделитесь этой ссылкой:",
                   .Hindi = "यह लिंक साझा करें:",
                   .Spanish = "Comparte este enlace:",
                   .Arabic = "شارك هذا الرابط:",
                   .japanese = "このリンクを共有してください："};
}

#ifndef __EMSCRIPTEN__
// Writes everything, with SIGPIPE held back: a tool that quits early must not end the game.
bool writeAll(int fd, const std::string& content) {
    // The mask belongs to this thread alone, and the previous one is put back at the end.
    sigset_t pipeOnly, previous;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
    bool ok = true;
    std::size_t done = 0;
    while (done < content.size()) {
        // A write may take only part: after 4 of 10 bytes the next call starts at offset 4 and
        // asks for 6.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            // A signal arrived before any byte was written; the same write is tried again.
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!ok && errno == EPIPE) {
        // Take the pending signal before unblocking, so it is never delivered.
        const timespec zero{0, 0};
        sigtimedwait(&pipeOnly, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

#endif

}  // namespace

std::vector<ClipboardShareService::Tool> ClipboardShareService::defaultTools() {
#ifdef __EMSCRIPTEN__
    // One entry with no condition, so the loop in share() calls copyWith() once.
    return {{"navigator.clipboard", {}, ""}};
#endif
    // Listed in the order tried: with both variables set, wl-copy goes before the X tools.
    return {
        {"wl-copy", {}, "WAYLAND_DISPLAY"},
        {"xclip", {"-selection", "clipboard"}, "DISPLAY"},
        {"xsel", {"--clipboard", "--input"}, "DISPLAY"},
    };
}

ClipboardShareService::ClipboardShareService(Journal& journal, Notices& notices,
                                             const Localization& localization,
                                             const ArabicShaper& shaper, std::vector<Tool> tools)
    : journal_(journal),
      notices_(notices),
      localization_(localization),
      shaper_(shaper),
      tools_(std::move(tools)) {}

// Collects only tools that have already quit; one still holding the selection is neither waited
// for nor stopped.
ClipboardShareService::~ClipboardShareService() {
    reapFinished();
}

std::string ClipboardShareService::clipboardText(const std::string& subject,
                                                 const std::string& text) {
    // Without a subject there is no leading line break.
    if (subject.empty()) return text;
    return subject + "\n" + text;
}

ShareService::Outcome ClipboardShareService::share(const std::string& subject,
                                                   const std::string& text) {
    reapFinished();
    // Recorded before anything is tried, so the journal has the share whatever its outcome.
    journal_.record("shared", subject + " | " + text);
    const std::string content = clipboardText(subject, text);
#ifdef __EMSCRIPTEN__
    if (webShare(subject.c_str(), text.c_str())) return Outcome::Shared;
#endif
    for (const Tool& tool : tools_) {
        // A variable that is set but empty still counts as set.
        if (!tool.needsEnvironment.empty() && std::getenv(tool.needsEnvironment.c_str()) == nullptr)
            continue;
        if (copyWith(tool, content)) {
            std::string message = "Link copied to the clipboard";
            LocalizedText::choose(localization_, shaper_, copiedText(), message);
            notice(std::move(message));
            return Outcome::CopiedToClipboard;
        }
    }
    Log::info("share: no clipboard tool worked; the link is shown instead");
    std::string message = "Share this link:";
    LocalizedText::choose(localization_, shaper_, shareThisText(), message);
    notice(message + " " + text);
    return Outcome::ShownOnly;
}

#ifdef __EMSCRIPTEN__
bool ClipboardShareService::copyWith(const Tool&, const std::string& content) {
    return webCopy(content.c_str()) != 0;
}

void ClipboardShareService::reapFinished() {}
#else
bool ClipboardShareService::copyWith(const Tool& tool, const std::string& content) {
    int fds[2];
    // Close-on-exec keeps the write end out of the tool; with its own copy open it would never see
    // the end of its input.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Log::warn("share: cannot make a pipe for the clipboard tool");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard input does not carry the close-on-exec flag, so it is the one end
    // the tool keeps.
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> words;
    words.push_back(tool.program);
    words.insert(words.end(), tool.arguments.begin(), tool.arguments.end());
    // Pointers are taken only once words is complete, as a growing vector would move the strings.
    // For xclip this gives "xclip", "-selection", "clipboard", then the closing null.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The error number comes back as the result, not in errno. Where a failed start shows up only
    // as the child's exit status, the check after waitpid catches it.
    const int rc =
        posix_spawnp(&pid, tool.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
        ::close(fds[1]);
        Log::info("share: " + tool.program + " is not available");
        return false;
    }
    // The read end here is already closed, so a tool that quits early makes the write fail with
    // EPIPE. The write end must be closed before the wait: that is how the tool learns the text is
    // complete.
    const bool written = writeAll(fds[1], content);
    ::close(fds[1]);

    // Clipboard tools read their input and either quit or hand the selection to a child of
    // their own; wait a moment for that, never for long.
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (true) {
        int status = 0;
        // WNOHANG gives 0 while the tool runs, its pid once it has ended, and -1 when there is no
        // such child.
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            const bool ok = written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!ok) Log::info("share: " + tool.program + " did not take the text");
            return ok;
        }
        if (r < 0) {
            // Children are reaped by the system when SIGCHLD is ignored: no status to read.
            return written;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // Still running with the whole text delivered counts as copied; the pid is kept so the
            // process can be reaped later.
            running_.push_back(pid);
            return written;
        }
        std::this_thread::sleep_for(kWaitStep);
    }
}

void ClipboardShareService::reapFinished() {
    // Asks for each pid by itself, so other child processes are left alone; 0 means still running
    // and keeps the entry.
    std::erase_if(running_, [](int pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r != 0;  // finished, or already reaped by the system
    });
}

#endif

void ClipboardShareService::notice(std::string text) {
    showNotice(notices_, std::move(text));
}

}  // namespace lv
