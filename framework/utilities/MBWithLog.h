#pragma once
// The base of the framework's behaviours: every line it logs starts with "<b>[ClassName]:</b> ",
// the class being the object's own (most derived) class, so a line always names its writer.
// The line carries the behaviour's scene object as context; when that object is gone the line is
// still written, without context. Whether anything is written at all is the engine log's global switch.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>

namespace tessmark {

class MBWithLog : public engine::Component {
public:
    // "<b>[" + class name + "]:</b> ", built anew for every line.
    std::string LogPrefix() const;
    // The bold category of the object's own class, for lines written through the engine log directly.
    engine::LogCategory LogCategory() const;

protected:
    MBWithLog() = default;

    void Log(std::string_view message) const { Write(engine::LogLevel::Info, message); }
    void LogWarning(std::string_view message) const { Write(engine::LogLevel::Warning, message); }
    void LogError(std::string_view message) const { Write(engine::LogLevel::Error, message); }
    // A number is written in its shortest exact form (7, 0.25).
    void Log(double value) const { Write(engine::LogLevel::Info, NumberText(value)); }
    void LogWarning(double value) const { Write(engine::LogLevel::Warning, NumberText(value)); }
    void LogError(double value) const { Write(engine::LogLevel::Error, NumberText(value)); }

private:
    void Write(engine::LogLevel level, std::string_view message) const;
    static std::string NumberText(double value);
};

} // namespace tessmark
