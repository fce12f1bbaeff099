/*
 * Turns log calls into lines and hands them to stderr, the log file and the listeners. The
 * category overloads only put a tag in front of the text and pass it on; the uncategorised Write
 * does the output. The switches, the open file and the listener list sit in one LogState, used
 * without a lock. OpenFile starts a fresh file and byte count, and WriteToFile enforces the size
 * cap.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool toStderr = true;
    std::ofstream file;
    // Bytes written to the file this run, and whether it reached kMaxLogFileBytes.
    uint64_t fileBytes = 0;
    bool fileFull = false;
    int nextListenerId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

// Built on the first call, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

// A run that logs in a loop must not fill the disk: past the cap the file gets one last line and
// the rest goes to stderr and the listeners only.
void WriteToFile(LogState& state, std::string_view line) {
    if (!state.file.is_open() || state.fileFull) return;
    // The line that would cross the cap is dropped whole and fileFull is set, so the notice
    // appears once per opened file. The shift turns bytes back into MiB: (8 << 20) >> 20 is 8.
    if (state.fileBytes + line.size() > Log::kMaxLogFileBytes) {
        state.fileFull = true;
        state.file << "[warning] the log file reached its " << (Log::kMaxLogFileBytes >> 20)
                   << " MiB; later lines of this run are not written to it\n";
        state.file.flush();
        return;
    }
    state.file << line;
    // Flushed after each line, so that the last lines before a crash are not lost in the stream's
    // buffer.
    state.file.flush();
    state.fileBytes += line.size();
}

} // namespace

std::string Log::PreviousFilePath(const std::string& file) {
    const std::filesystem::path path(file);
    // For "data/log.txt" the parts are "data", "log" and ".txt", which gives
    // "data/log.previous.txt". The suffixes go on with +=, because / would start a new path
    // component.
    std::filesystem::path previous = path.parent_path() / path.stem();
    previous += ".previous";
    previous += path.extension();
    return previous.string();
}

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Info(LogCategory category, std::string_view message, const Object* context) {
    Write(LogLevel::Info, category, message, context);
}
void Log::Warning(LogCategory category, std::string_view message, const Object* context) {
    Write(LogLevel::Warning, category, message, context);
}
void Log::Error(LogCategory category, std::string_view message, const Object* context) {
    Write(LogLevel::Error, category, message, context);
}

void Log::Write(LogLevel level, LogCategory category, std::string_view message, const Object* context) {
    // Tested here as well as in the other Write, so a disabled log does not pay for building the
    // tag.
    if (!State().enabled) return;
    std::string tagged = Tag(category);
    tagged += message;
    Write(level, tagged, context);
}

std::string Log::Tag(LogCategory category) {
    std::string tag;
    // The bold form adds 11 characters, 4 before the name and 7 after it, so 12 spares a
    // reallocation.
    tag.reserve(category.Name.size() + 12);
    tag += category.Bold ? "<b>[" : "[";
    tag += category.Name;
    tag += category.Bold ? "]:</b> " : "]: ";
    return tag;
}

namespace {
// The tags a rich-text console understands; anything else in angle brackets is ordinary text.
bool IsMarkupTag(std::string_view tag) {
    for (std::string_view name : {"b", "i", "color", "size"}) {
        std::string_view rest = tag;
        if (rest.starts_with('/')) rest.remove_prefix(1);
        if (!rest.starts_with(name)) continue;
        rest.remove_prefix(name.size());
        // "<b>" and "</b>", or a value after '=' for the opening tags that take one.
        if (rest.empty() || (rest.front() == '=' && !tag.starts_with('/'))) return true;
    }
    return false;
}
} // namespace

std::string Log::WithoutMarkup(std::string_view message) {
    std::string plain;
    plain.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message[i] == '<') {
            // When the text up to the next '>' is no tag, only the '<' is copied and the scan goes
            // on right behind it, so a real tag further on is still found: "a < b <b>x</b>"
            // becomes "a < b x".
            size_t close = message.find('>', i + 1);
            if (close != std::string_view::npos && IsMarkupTag(message.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        plain += message[i++];
    }
    return plain;
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& state = State();
    if (!state.enabled) return;
    std::string line;
    line.reserve(message.size() + 32);
    line += '[';
    line += ToString(level);
    line += "] ";
    line += WithoutMarkup(message);
    if (context != nullptr) {
        line += " (";
        line += context->GetName();
        line += ')';
    }
    line += '\n';
    if (state.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
    WriteToFile(state, line);
    // Copy so a listener may remove itself.
    auto listeners = state.listeners;
    // Listeners get the message with its markup and without the level prefix. Since the loop walks
    // the copy, one added during this pass first hears the next line, and one removed during it
    // still hears this one.
    for (auto& [id, listener] : listeners) listener(level, message, context);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }

bool Log::IsDevelopmentBuild() {
#ifdef TESSMARK_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

bool Log::OpenFile(const std::string& file) {
    const std::filesystem::path path(file);
    LogState& state = State();
    // Closed first, because open() fails on a stream that still has a file and some platforms
    // refuse to rename an open file.
    state.file.close();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The last run's log is kept beside the new one, in place of the one before it.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::rename(path, PreviousFilePath(path), ec);
    state.fileBytes = 0;
    state.fileFull = false;
    state.file.open(path, std::ios::out | std::ios::trunc);
    if (!state.file.is_open()) {
        // Printed directly, so it shows even while the log or its stderr output is switched off.
        std::fprintf(stderr, "[error] cannot open log file %s\n", path.string().c_str());
        return false;
    }
    return true;
}

void Log::CloseFile() { State().file.close(); }

int Log::AddListener(Listener listener) {
    LogState& state = State();
    // Ids count up and are not reused, so removing with an old id cannot hit a newer listener.
    int id = state.nextListenerId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace engine
