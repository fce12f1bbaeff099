/*
 * Reads a whole regular file into a string, telling an absent file apart from one that exists but
 * cannot be read. The file is opened first and then examined through its descriptor, so the checks
 * and the read concern the same file even if the path is replaced meanwhile. Every failure leaves
 * the text empty and the reason in error.
 */
#include "engine/prefs/ReadTextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string Reason(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int Fd = -1;
    ~Descriptor() {
        if (Fd >= 0) ::close(Fd);
    }
};

} // namespace

TextFileStatus ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    text.clear();
    error.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait until something opens it for writing.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.Fd < 0) {
        // A permission problem must not pass for a missing file, or PlayerPrefs would take it for
        // a first run and save over it.
        if (errno == ENOENT) return TextFileStatus::Missing;
        error = Reason("cannot open", file, errno);
        return TextFileStatus::Failed;
    }
    struct stat info {};
    if (::fstat(in.Fd, &info) != 0) {
        error = Reason("cannot read", file, errno);
        return TextFileStatus::Failed;
    }
    // A read-only open also succeeds on folders, so the kind is checked afterwards.
    if (!S_ISREG(info.st_mode)) {
        error = "cannot read " + file.string() + ": " + (S_ISDIR(info.st_mode) ? "it is a folder" : "not a regular file");
        return TextFileStatus::Failed;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxTextFileBytes) {
        error = "cannot read " + file.string() + ": " + std::to_string(info.st_size) + " bytes, more than the " +
                std::to_string(kMaxTextFileBytes >> 20) + " MiB a text file may have";
        return TextFileStatus::Failed;
    }
    // The size is only a hint for the allocation; the loop runs until read answers 0.
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(in.Fd, buffer, sizeof(buffer));
        if (got == 0) break;
        if (got < 0) {
            // A signal interrupted the call before any bytes arrived, so repeating it loses
            // nothing.
            if (errno == EINTR) continue;
            error = Reason("cannot read", file, errno);
            text.clear();
            return TextFileStatus::Failed;
        }
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<size_t>(got) > kMaxTextFileBytes) {
            error = "cannot read " + file.string() + ": it grew past the " + std::to_string(kMaxTextFileBytes >> 20) +
                    " MiB a text file may have";
            text.clear();
            return TextFileStatus::Failed;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    return TextFileStatus::Ok;
}

} // namespace engine
