#pragma once
// Engine logging: three levels, an optional context object, a global switch.
// Lines go to stderr and, once OpenFile was called, to a log file (the game opens one in its data folder).
// Listeners see every line that passes the switch, with its text exactly as written; tests use them to
// assert log texts. The terminal and the file print the text without its rich-text markup (<b>, <i>,
// <color=...>, <size=...> and their closing tags), which is meant for an in-game console.
// A line names who wrote it through its category: Log::Error(LogCategory{"PlayerPrefs"}, "text")
// writes "[PlayerPrefs]: text"; a behaviour's category is bold, "<b>[AppCore]:</b> text". Write the
// tag through a category, never by hand in the text.
// Do not log from a listener.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

// Who wrote a line; it becomes the "[Name]: " tag in front of the text.
struct LogCategory {
    std::string_view Name;
    // Behaviours (scene components) mark their tag bold for a rich-text console: "<b>[Name]:</b> ".
    bool Bold = false;
};

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view message, const Object* context)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);
    static void Info(LogCategory category, std::string_view message, const Object* context = nullptr);
    static void Warning(LogCategory category, std::string_view message, const Object* context = nullptr);
    static void Error(LogCategory category, std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, LogCategory category, std::string_view message, const Object* context = nullptr);

    // The tag a category puts in front of a line's text, "[Name]: " or "<b>[Name]:</b> ".
    static std::string Tag(LogCategory category);
    // The text as the terminal and the file print it: message without its rich-text markup.
    static std::string WithoutMarkup(std::string_view message);

    // The global switch (the game turns it off in release builds).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // True in debug builds: the "development build" flag of the engine.
    static bool IsDevelopmentBuild();

    // Writing to stderr can be switched off (tests with expected errors keep their output clean).
    static void SetStderrEnabled(bool enabled);

    // Starts a new file at path (a std::filesystem::path converts to the string); one already there
    // (the last run's) becomes PreviousFilePath(path), replacing the one before. A file stops growing
    // at kMaxLogFileBytes.
    static bool OpenFile(const std::string& path);
    static std::string PreviousFilePath(const std::string& path); // "log.txt" -> "log.previous.txt"
    // 8 MiB: days of play at the game's rate of lines.
    static constexpr uint64_t kMaxLogFileBytes = uint64_t{8} << 20;
    static void CloseFile();

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

std::string_view ToString(LogLevel level);

} // namespace engine
