#pragma once
// The base of the framework's behaviours: every line it logs starts with "<b>[ClassName]:</b> ",
// the class being the object's own (most derived) class, so a line always names its writer.
// The line carries the behaviour's scene object as context; when that object is gone the line is
// still written, without context. Whether anything is written at all is the engine log's global switch.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace tessmark {

class MBWithLog : public engine::Component {
public:
    // "<b>[" + class name + "]:</b> ", built anew for every line.
    std::string LogPrefix() const;

protected:
    MBWithLog() = default;

    template <class M>
    void Log(const M& message) const {
        Write(engine::LogLevel::Info, fmt::format("{}", message));
    }
    template <class M>
    void LogWarning(const M& message) const {
        Write(engine::LogLevel::Warning, fmt::format("{}", message));
    }
    template <class M>
    void LogError(const M& message) const {
        Write(engine::LogLevel::Error, fmt::format("{}", message));
    }

private:
    void Write(engine::LogLevel level, std::string_view message) const;
};

} // namespace tessmark
