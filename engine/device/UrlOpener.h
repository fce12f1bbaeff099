#pragma once
// Opens a link in the system's browser, mail or store app (rate-the-game, privacy policy, support mail).
// Only http, https, mailto and market links are opened; anything else, or a link with spaces or
// control characters, is refused with a logged error. The link goes to xdg-open as one argument of
// a spawned process, never through a shell, so no character in it can run a command.
// In a headless run nothing is opened: the link is recorded for tests to read.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // True when the link was handed on (or recorded); false when refused or xdg-open cannot start.
    static bool Open(std::string_view url);
    // Why a link is refused, or empty when it is fine.
    static std::string Validate(std::string_view url);

    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();
};

} // namespace engine
