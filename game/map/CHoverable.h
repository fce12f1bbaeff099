#pragma once
// Turns the engine's pointer-enter and pointer-exit notifications of its object into OnMouseEnter
// and OnMouseExit. A finger that slides onto a city during a drag enters it like a mouse would.
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/EntityComponent.h"

namespace game {

class CHoverable : public tessmark::EntityComponent<CHoverable>,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    engine::ReactiveCommand<> OnMouseEnter;
    engine::ReactiveCommand<> OnMouseExit;

    void OnPointerEnter(engine::PointerEventData& pointerEventData) override;
    void OnPointerExit(engine::PointerEventData& pointerEventData) override;
};

} // namespace game
