/*
 * Maps each DelayType to the matching Time reading; a value outside the enum falls back to scaled
 * game time.
 */
#include "engine/core/DelayType.h"

#include "engine/core/Time.h"

namespace engine {

double CurrentTime(DelayType delayType) {
    switch (delayType) {
    case DelayType::Scaled: return Time::TimeSinceStart();
    case DelayType::Unscaled: return Time::UnscaledTime();
    case DelayType::Realtime: return Time::RealtimeSinceStartup();
    }
    return Time::TimeSinceStart();
}

} // namespace engine
