#pragma once
// Marks the panels that cover the map so fully that a popup over a city or a road must not stay
// open under them (the shop, the daily rewards, the away income, the settings, the offers, the
// connection blocks...): as one of them begins to show, SInGamePopupsClosing hides every
// IInGamePopup.
namespace game {

class IWithClosingInGamePopups {
public:
    virtual ~IWithClosingInGamePopups() = default;
};

} // namespace game
