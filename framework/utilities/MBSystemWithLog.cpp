/*
 * Joins the system's class name and a scene object's name into a bold log category, either as a
 * prefix string or for a whole line. The line carries the subject's object as context, not the
 * system's own.
 */
#include "framework/utilities/MBSystemWithLog.h"

#include "engine/core/GameObject.h"
#include "framework/utilities/ArgumentError.h"

namespace tessmark {

std::string MBSystemWithLog::EntityLogPrefix(const engine::Component& about) const {
    const engine::GameObject* object = about.GetGameObject();
    // Without a scene object the name part stays empty, so the category reads "ClassName, ".
    const std::string name = GetTypeName() + ", " + (object != nullptr ? object->GetName() : std::string());
    return engine::Log::Tag({name, true});
}

void MBSystemWithLog::EWrite(engine::LogLevel level, std::string_view message, const engine::Component* about) const {
    // A missing subject is the caller's mistake; say so instead of writing a line about nobody.
    if (about == nullptr || about->GetGameObject() == nullptr) {
        ArgumentError::Null("o");
        return;
    }
    const engine::GameObject* object = about->GetGameObject();
    const std::string name = GetTypeName() + ", " + object->GetName();
    engine::Log::Write(level, engine::LogCategory{name, true}, message, object);
}

} // namespace tessmark
