/*
 * Builds the booster offer card and supplies the booster-specific steps that the shared bubble
 * panel calls. ShowForBubble records the bubble's kind and hands the bubble to ServeBubble before
 * it starts the show. The base then calls PrepareReward to fill _gift, icon and text, and uses
 * Placement and SpawnFx once the button is pressed. _currentBoosterType links these steps, so it
 * has to be set before the bubble is served.
 */
#include "game/screens/UIPBoosterForAdOffer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Entity.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/UIPOfferCardLayout.h"

namespace game {

tessmark::ObjectTemplate UIPBoosterForAdOffer::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPBoosterForAdOffer>();
        // Under the money offer's place, so both fit when both bubbles are out.
        const UIPOfferCardParts parts = UIPOfferCardLayout::Build(root, -650.0f, ScreenLayout::Emoji("⚡"), "x2");
        panel->_posParentRt = parts.PosParent;
        panel->_timerImage = parts.TimerImage;
        panel->_boosterIconImage = parts.Icon;
        panel->_activateButton = parts.Button;
        panel->_rewardText = parts.Label;
        // Negative, so the card moves down 116 units while the booster timer is open, 20 more than
        // that panel's height of 96.
        panel->ActiveTimerOffset = -116.0f;
    };
    return result;
}

void UIPBoosterForAdOffer::ShowForBubble(tessmark::Entity* bubbleEntity) {
    const CBoosterBubble* booster = bubbleEntity != nullptr ? bubbleEntity->EComponent<CBoosterBubble>() : nullptr;
    // Must come before ServeBubble, which on an open panel runs PrepareReward at once and reads
    // this type. An entity without a CBoosterBubble leaves the former type in place.
    if (booster != nullptr) _currentBoosterType = booster->Type;
    ServeBubble(bubbleEntity);
    tessmark::TaskExtension::RunParallel(Show(true));
}

// Returning false makes BindBubble clear _gift, and TakeOffer then ends before any ad is
// requested. That happens while the config is not resolved yet, for an unhandled type and when the
// catalogue has no such gift. The icon and text then keep their former look.
bool UIPBoosterForAdOffer::PrepareReward() {
    const MConfig* config = Config();
    const FeaturesConfig* features = config != nullptr ? config->Features() : nullptr;
    if (features == nullptr) return false;
    switch (_currentBoosterType) {
    case CBoosterBubble::BoosterType::IncomeX2: _gift = GiftCatalogue::Get(features->BoosterBubbleIncomeGift); break;
    case CBoosterBubble::BoosterType::SpeedUp: _gift = GiftCatalogue::Get(features->BoosterBubbleSpeedUpGift); break;
    default:
        LogError("_currentBoosterType " + std::to_string(static_cast<int>(_currentBoosterType)) + " is out of range");
        return false;
    }
    if (_gift == nullptr) return false;
    if (_boosterIconImage != nullptr) _boosterIconImage->SetSprite(_gift->Icon());
    if (_rewardText != nullptr) _rewardText->SetText(_gift->Description());
    return true;
}

// The name is built from the gift, so it is only meaningful after PrepareReward. TakeOffer checks
// _gift before asking for it; GiftType::None covers callers that come without a gift.
std::string UIPBoosterForAdOffer::Placement() const {
    return std::string(PLACEMENT_PREFIX) + std::string(ToString(_gift != nullptr ? _gift->Type() : GiftType::None));
}

void UIPBoosterForAdOffer::SpawnFx(const engine::RectTransform* from) {
    MGiftFxSpawn* fx = GiftFx();
    // The effect is optional: without its manager no icon flies, and TakeOffer still goes on to
    // grant the gift.
    if (fx == nullptr) return;
    switch (_currentBoosterType) {
    case CBoosterBubble::BoosterType::SpeedUp: tessmark::TaskExtension::RunParallel(fx->SpawnSpeedUpBoosterFx(from, 1)); break;
    case CBoosterBubble::BoosterType::IncomeX2: tessmark::TaskExtension::RunParallel(fx->SpawnIncomeBoosterFx(from, 1)); break;
    default: LogError("_currentBoosterType " + std::to_string(static_cast<int>(_currentBoosterType)) + " is out of range"); break;
    }
}

} // namespace game
