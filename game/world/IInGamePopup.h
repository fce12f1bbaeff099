#pragma once
// Marks the panels that float over the map (the city upgrade popup, the road cost popup, the road
// management popup): every pan, pinch, tap and road drag on the map hides all of them at once.
namespace game {

class IInGamePopup {
public:
    virtual ~IInGamePopup() = default;
};

} // namespace game
