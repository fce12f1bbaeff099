#pragma once
// A reward that describes and grants itself: money, experience, crystals, keys, a booster, a
// speed-up or a skin. Configuration assets name gifts by their asset's name; each kind derives from
// this and applies itself in Grant(source), source naming what gave it (empty when nothing needs
// telling, for analytics). Main thread only.
#include "game/config/GiftType.h"

#include <string>

namespace game {

class GiftBase {
public:
    virtual ~GiftBase() = default;

    GiftType Type() const { return _type; }
    // The text shown for the reward ("+500", "2 min booster").
    virtual std::string Description() const = 0;
    virtual void Grant(const std::string& source) = 0;

protected:
    explicit GiftBase(GiftType type) : _type(type) {}

private:
    GiftType _type;
};

} // namespace game
