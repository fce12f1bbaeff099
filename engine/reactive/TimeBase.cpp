/*
 * Picks the engine clock that matches a TimeBase; a value outside the enum falls back to the
 * scaled clock.
 */
#include "engine/reactive/TimeBase.h"

#include "engine/core/Time.h"

namespace engine {

double CurrentTime(TimeBase timeBase) {
    switch (timeBase) {
    case TimeBase::Scaled: return Time::TimeSinceStart();
    case TimeBase::Unscaled: return Time::UnscaledTime();
    case TimeBase::Realtime: return Time::RealtimeSinceStartup();
    }
    return Time::TimeSinceStart();
}

} // namespace engine
