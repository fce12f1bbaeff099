/*
 * Fits a city's name plate to its text. Creation records whether there is a name and its full
 * scale; the fit then runs as a task that waits a frame before it reads the text and moves the
 * plate and caps.
 */
#include "game/map/CCityName.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "framework/utilities/TaskExtension.h"

namespace game {

void CCityName::SetParts(engine::Transform* nameGoT, WorldTextLabel* text, engine::Transform* backPlate, engine::Transform* leftCap,
                         engine::Transform* rightCap) {
    NameGoT = nameGoT;
    _textRT = text;
    _backPlateT = backPlate;
    _leftCapT = leftCap;
    _rightCapT = rightCap;
}

void CCityName::OnComponentCreation() {
    engine::Transform* name = NameGoT.Get();
    // Reads the object's own active flag, not its parents', so a name under a hidden map still
    // counts as a name.
    HasName = name != nullptr && name->GetGameObject()->IsActiveSelf();
    NameDefaultScale = name != nullptr ? name->GetLocalScale() : engine::Vector3{};
    if (HasName) tessmark::TaskExtension::RunParallel(AdjustBackPlate());
}

void CCityName::OnComponentEnable() {
    if (HasName) tessmark::TaskExtension::RunParallel(AdjustBackPlate());
}

engine::Task<void> CCityName::AdjustBackPlate() {
    // Tied to the object: a plate destroyed within the frame is never touched.
    co_await engine::Tasks::NextFrame(engine::Tasks::DestroyToken(this));
    WorldTextLabel* text = _textRT.Get();
    engine::Transform* plate = _backPlateT.Get();
    if (text == nullptr || plate == nullptr) co_return;
    engine::Vector3 scale = plate->GetLocalScale();
    // The label's width is taken through the text's own x scale. A result of 3 gives a plate scale
    // of 4 and caps 2 to each side of the plate's centre.
    const float textWidth = text->Width() * text->GetTransform()->GetLocalScale().x;
    plate->SetLocalScale({textWidth + 1.0f, scale.y, scale.z});
    // The caps round the band's ends off; the band itself is square, so stretching never bends them.
    const engine::Vector3 at = plate->GetLocalPosition();
    const float half = (textWidth + 1.0f) * 0.5f;
    if (engine::Transform* cap = _leftCapT.Get()) cap->SetLocalPosition({at.x - half, at.y, at.z});
    if (engine::Transform* cap = _rightCapT.Get()) cap->SetLocalPosition({at.x + half, at.y, at.z});
}

} // namespace game
