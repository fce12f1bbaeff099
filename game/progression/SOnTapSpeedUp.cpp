/*
 * Recognises taps on the map and grants a configured gift for each. The input catcher's three
 * pointer events share one summed drag vector: a press resets it, drags add to it, and the release
 * compares its length with the tap radius. Mode and gift are looked up at the release, not at
 * set-up.
 */
#include "game/progression/SOnTapSpeedUp.h"

#include "engine/input/PointerEventData.h"
#include "framework/core/Managers.h"
#include "framework/ui/Triggerable.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/progression/GiftBase.h"
#include "game/progression/GiftCatalogue.h"
#include "game/world/MCamera.h"

namespace game {

engine::Task<void> SOnTapSpeedUp::OnSystemEnable() {
    engine::Handle<SOnTapSpeedUp> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    if (!self) co_return;
    _mConfig = config;
    _mCamera = camera;
    _mGameMode = mode;
    const FeaturesConfig* features = config != nullptr ? config->Features() : nullptr;
    if (features == nullptr || !features->EnableOnTapSpeedUp) co_return;
    // A missing camera and a camera without a catcher both end in the error below.
    tessmark::Triggerable* catcher = camera != nullptr ? camera->InputCatcher() : nullptr;
    if (catcher == nullptr) {
        LogError("The map has no input catcher; taps cannot speed the game up");
        co_return;
    }
    _touchPosDelta = {};
    // Without this reset the drag of an earlier gesture would count towards the next one.
    catcher->SetTrigger(engine::PointerEventKind::PointerDown, [this](engine::PointerEventData&) { _touchPosDelta = {}; });
    catcher->SetTrigger(engine::PointerEventKind::Drag,
                        [this](engine::PointerEventData& eventData) { _touchPosDelta = _touchPosDelta + eventData.Delta; });
    catcher->SetTrigger(engine::PointerEventKind::PointerUp, [this](engine::PointerEventData&) { OnRelease(); });
}

void SOnTapSpeedUp::OnRelease() {
    // Compares squares and so needs no root: a drag of (17, 24) gives 865 and is a tap, while (18,
    // 24) gives 900 and is not, since the limit itself is excluded.
    const float squared = _touchPosDelta.x * _touchPosDelta.x + _touchPosDelta.y * _touchPosDelta.y;
    if (squared >= kTapRadius * kTapRadius) return;
    if (!_mGameMode || _mGameMode->CurrentGameMode.Value() != GameMode::ContinentGameplay) return;
    const FeaturesConfig* features = _mConfig ? _mConfig->Features() : nullptr;
    if (features == nullptr) return;
    const std::string& name = features->OnTapSpeedUpGift;
    // An empty name skips the catalogue, and both cases then share the error below, which words
    // them differently.
    const std::shared_ptr<GiftBase> gift = name.empty() ? nullptr : GiftCatalogue::Get(name);
    if (gift == nullptr) {
        LogError(name.empty() ? "FeaturesConfig.json: OnTapSpeedUpGift: no gift is named; a tap grants nothing"
                              : "FeaturesConfig.json: OnTapSpeedUpGift: gift \"" + name + "\" does not exist; a tap grants nothing");
        return;
    }
    gift->Grant("");
}

} // namespace game
