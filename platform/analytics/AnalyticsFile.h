#pragma once
// Where the analytics stand-ins deliver: one JSON object a line, appended to "analytics.jsonl" in the
// data folder and flushed at once, so a line written is on disk even if the game is killed next.
// A file that cannot be opened or written is reported once (naming the file and why) until a
// write succeeds again; the game goes on and the line is lost, as an event of a failing service is.
// The file stays open between lines and is opened anew when the data folder changes. Main thread only.
#include <filesystem>
#include <string_view>

namespace platform {

class AnalyticsFile {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    static std::filesystem::path Path();
    // Writes the line and a line break; answers whether it reached the file.
    static bool AppendLine(std::string_view line);
    // Writes one service's event as the stand-ins all write them:
    // {"service":S,"event":E,"params":P,"state":T}, where P is a JSON object ("{}" when empty).
    static bool AppendEvent(std::string_view service, std::string_view event, std::string_view paramsJson, std::string_view state);
    // Closes the file (tests, and the end of a run).
    static void Close();
};

} // namespace platform
