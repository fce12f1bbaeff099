#pragma once
// The logging base of the entity world's systems: besides the plain class prefix of MBWithLog it can
// name the scene object a message is about: "<b>[ClassName, ObjectName]:</b> ". The game's systems
// use the plain form; the ELog family is here for systems that report about one entity.
#include "framework/utilities/MBWithLog.h"

namespace tessmark {

class MBSystemWithLog : public MBWithLog {
public:
    // "<b>[" + class name + ", " + name of about's object + "]:</b> ".
    std::string EntityLogPrefix(const engine::Component& about) const;

protected:
    MBSystemWithLog() = default;

    void ELog(std::string_view message, const engine::Component* about) const {
        EWrite(engine::LogLevel::Info, message, about);
    }
    void ELogWarning(std::string_view message, const engine::Component* about) const {
        EWrite(engine::LogLevel::Warning, message, about);
    }
    void ELogError(std::string_view message, const engine::Component* about) const {
        EWrite(engine::LogLevel::Error, message, about);
    }

private:
    void EWrite(engine::LogLevel level, std::string_view message, const engine::Component* about) const;
};

} // namespace tessmark
