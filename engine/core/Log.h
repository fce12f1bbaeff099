#pragma once
// Engine logging: three levels, an optional context object, a global switch.
// Lines go to stderr and, once OpenFile was called, to a log file (the game opens one in its data folder).
// Listeners see every line that passes the switch; tests use them to assert log texts.
// Do not log from a listener.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view message, const Object* context)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // The global switch (the game turns it off in release builds).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // True in debug builds: the "development build" flag of the engine.
    static bool IsDevelopmentBuild();

    // Writing to stderr can be switched off (tests with expected errors keep their output clean).
    static void SetStderrEnabled(bool enabled);

    // Starts a new file at path; one already there (the last run's) becomes PreviousFilePath(path),
    // replacing the one before. A file stops growing at kMaxLogFileBytes.
    static bool OpenFile(const std::filesystem::path& path);
    static std::filesystem::path PreviousFilePath(const std::filesystem::path& path); // "log.txt" -> "log.previous.txt"
    // 8 MiB: days of play at the game's rate of lines.
    static constexpr uint64_t kMaxLogFileBytes = uint64_t{8} << 20;
    static void CloseFile();

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

std::string_view ToString(LogLevel level);

} // namespace engine
