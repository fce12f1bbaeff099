#include "framework/utilities/MBSystemWithLog.h"

#include "engine/core/GameObject.h"
#include "framework/utilities/ArgumentError.h"

namespace tessmark {

std::string MBSystemWithLog::EntityLogPrefix(const engine::Component& about) const {
    const engine::GameObject* object = about.GetGameObject();
    return "<b>[" + GetTypeName() + ", " + (object != nullptr ? object->GetName() : std::string()) + "]:</b> ";
}

void MBSystemWithLog::EWrite(engine::LogLevel level, std::string_view message, const engine::Component* about) const {
    // A missing subject is the caller's mistake; say so instead of writing a line about nobody.
    if (about == nullptr || about->GetGameObject() == nullptr) {
        ArgumentError::Null("o");
        return;
    }
    engine::Log::Write(level, fmt::format("{}{}", EntityLogPrefix(*about), message), about->GetGameObject());
}

} // namespace tessmark
