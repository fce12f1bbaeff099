#pragma once
// The name plate of a city: the name object, its text and the plate behind it. A name object that is
// inactive when the component is created marks the city as nameless, and its plate is never fitted.
// With a name, the plate is fitted when created and on every enable: one frame later (the text's
// size is known by then) its x scale becomes the text's width + 1, keeping y and z. The city-name
// system scales NameGoT between zero and NameDefaultScale with the camera's zoom.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "framework/core/EntityComponent.h"
#include "game/map/WorldTextLabel.h"

namespace game {

class CCityName : public tessmark::EntityComponent<CCityName> {
public:
    engine::Handle<engine::Transform> NameGoT;
    bool HasName = false;
    engine::Vector3 NameDefaultScale;

    // Scene set-up: the name object, its text, the plate behind it and, optionally, the plate's two
    // round end caps (siblings of the plate, moved to its ends when it is fitted). Before the object
    // is first active.
    void SetParts(engine::Transform* nameGoT, WorldTextLabel* text, engine::Transform* backPlate, engine::Transform* leftCap = nullptr,
                  engine::Transform* rightCap = nullptr);

protected:
    void OnComponentCreation() override;
    void OnComponentEnable() override;

private:
    engine::Task<void> AdjustBackPlate();

    engine::Handle<WorldTextLabel> _textRT;     // the text; its width sizes the plate
    engine::Handle<engine::Transform> _backPlateT;
    engine::Handle<engine::Transform> _leftCapT;
    engine::Handle<engine::Transform> _rightCapT;
};

} // namespace game
