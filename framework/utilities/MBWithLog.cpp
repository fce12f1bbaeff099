#include "framework/utilities/MBWithLog.h"

#include "engine/core/GameObject.h"

namespace tessmark {

std::string MBWithLog::LogPrefix() const { return "<b>[" + GetTypeName() + "]:</b> "; }

void MBWithLog::Write(engine::LogLevel level, std::string_view message) const {
    const std::string line = fmt::format("{}{}", LogPrefix(), message);
    // A behaviour whose object was destroyed (or never attached) still gets its line out, without context.
    const engine::GameObject* context = GetGameObject();
    if (context != nullptr && !context->IsAlive()) context = nullptr;
    engine::Log::Write(level, line, context);
}

} // namespace tessmark
