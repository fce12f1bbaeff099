#include "framework/utilities/MBWithLog.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

namespace tessmark {

std::string MBWithLog::LogPrefix() const { return engine::Log::Tag(LogCategory()); }

std::string MBWithLog::NumberText(double value) { return fmt::format("{}", value); }

engine::LogCategory MBWithLog::LogCategory() const { return {GetTypeName(), true}; }

void MBWithLog::Write(engine::LogLevel level, std::string_view message) const {
    // A behaviour whose object was destroyed (or never attached) still gets its line out, without context.
    const engine::GameObject* context = GetGameObject();
    if (context != nullptr && !context->IsAlive()) context = nullptr;
    engine::Log::Write(level, LogCategory(), message, context);
}

} // namespace tessmark
