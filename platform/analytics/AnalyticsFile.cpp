/*
 * Appends lines to one shared log handle that is opened on first use and kept between calls.
 * AppendEvent builds the JSON text and hands it to AppendLine, which picks the path, opens the
 * file if needed, writes and flushes. The handle, its path and the failure flag live together in
 * Current(), and a changed path or a failed write closes the handle so that a later line opens it
 * afresh.
 */
#include "platform/analytics/AnalyticsFile.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/analytics/JsonText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"Analytics"};

struct OpenFile {
    std::FILE* File = nullptr;
    std::filesystem::path Path;
    bool FailureReported = false;
};

OpenFile& Current() {
    static OpenFile file;
    return file;
}

void ReportFailure(OpenFile& file, const std::filesystem::path& path, const char* what, int error) {
    if (file.FailureReported) return;
    file.FailureReported = true;
    engine::Log::Error(kLog, std::string("cannot ") + what + " \"" + path.string() + "\": " + std::strerror(error) +
                                 "; analytics events are lost until it can be written");
}

} // namespace

std::filesystem::path AnalyticsFile::Path() { return engine::Application::DataFolder() / FILE_NAME; }

bool AnalyticsFile::AppendLine(std::string_view line) {
    OpenFile& file = Current();
    const std::filesystem::path path = Path();
    // The path is worked out for each line, so a changed data folder is noticed here; clearing the
    // flag lets the new path report its own failure.
    if (file.Path != path) {
        Close();
        file.Path = path;
        file.FailureReported = false;
    }
    if (file.File == nullptr) {
        file.File = std::fopen(path.c_str(), "ab");
        if (file.File == nullptr) {
            ReportFailure(file, path, "open", errno);
            return false;
        }
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), file.File) == line.size() &&
                         std::fputc('\n', file.File) != EOF && std::fflush(file.File) == 0;
    if (!written) {
        // errno is read before Close, whose fclose could overwrite it.
        ReportFailure(file, path, "write", errno);
        Close();
        return false;
    }
    file.FailureReported = false;
    return true;
}

bool AnalyticsFile::AppendEvent(std::string_view service, std::string_view event, std::string_view paramsJson, std::string_view state) {
    // The parameters are inserted unescaped, so they must already be valid JSON; an empty text
    // would leave no value after "params".
    if (paramsJson.empty()) paramsJson = "{}";
    std::string line;
    line.reserve(48 + service.size() + event.size() + paramsJson.size() + state.size());
    line += "{\"service\":";
    JsonText::AppendString(line, service);
    line += ",\"event\":";
    JsonText::AppendString(line, event);
    line += ",\"params\":";
    line += paramsJson;
    line += ",\"state\":";
    JsonText::AppendString(line, state);
    line += '}';
    return AppendLine(line);
}

// Path and FailureReported stay as they are, so the reopening after a failed write does not log
// the same trouble again.
void AnalyticsFile::Close() {
    OpenFile& file = Current();
    if (file.File != nullptr) std::fclose(file.File);
    file.File = nullptr;
}

} // namespace platform
