/*
 * Open passes each link through Validate, then either records it in a headless run or starts
 * xdg-open with it and leaves a detached thread to wait for that process. Refused links are logged
 * and not recorded, so a headless run rejects the same links as a real one. The recorded list has
 * no lock.
 */
#include "engine/device/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

constexpr LogCategory kLog{"UrlOpener"};

// 2,048 characters: the longest link browsers agree to take.
constexpr size_t kMaxUrlLength = 2048;

std::vector<std::string>& RecordedUrls() {
    static std::vector<std::string> urls;
    return urls;
}

std::string LowerScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

} // namespace

std::string UrlOpener::Validate(std::string_view url) {
    if (url.empty()) return "the link is empty";
    if (url.size() > kMaxUrlLength) return "the link is longer than " + std::to_string(kMaxUrlLength) + " characters";
    for (char c : url) {
        auto code = static_cast<unsigned char>(c);
        if (code <= 0x20 || code == 0x7F) return "the link holds a space or a control character";
    }
    std::string scheme = LowerScheme(url);
    std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//" || rest.size() <= 2 || rest[2] == '/') return "the link has no host";
        return {};
    }
    if (scheme == "market") return rest.substr(0, 2) == "//" && rest.size() > 2 ? "" : "the store link is incomplete";
    if (scheme == "mailto") return rest.empty() ? "the mail link has no address" : "";
    return "only http, https, mailto and market links are opened";
}

bool UrlOpener::Open(std::string_view url) {
    std::string reason = Validate(url);
    // Log lines for refusals and failed starts show at most 200 bytes of the link.
    std::string shown(url.substr(0, 200));
    if (!reason.empty()) {
        Log::Error(kLog, "refused to open \"" + shown + "\": " + reason);
        return false;
    }
    // A string_view need not end in a null character, and argv needs a writable, terminated
    // string.
    std::string link(url);
    if (Device::IsHeadless()) {
        Log::Info(kLog, "headless, recorded " + link);
        RecordedUrls().push_back(std::move(link));
        return true;
    }
    // posix_spawnp rather than fork: the audio thread is running, and a forked child of a
    // threaded process may only do very little before exec. Argument vector, no shell.
    char program[] = "xdg-open";
    char* argv[] = {program, link.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno. Success means only that the
    // program started; its exit status is not looked at.
    int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error(kLog, "cannot start xdg-open for " + shown + ": " + std::strerror(error));
        return false;
    }
    // Reaped off the main thread so it never leaves a zombie and never blocks a frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// The reference is to the live list, so a later Open or ClearRecorded changes what the caller
// sees.
const std::vector<std::string>& UrlOpener::Recorded() { return RecordedUrls(); }

void UrlOpener::ClearRecorded() { RecordedUrls().clear(); }

} // namespace engine
