/*
 * Builds the ad offer card that stands beside a money bubble and supplies what the shared bubble
 * panel asks of it: the gift, its label and the flying coins. MakeTemplate hands the card's parts
 * to the panel, ShowForBubble ties the panel to one bubble and starts the show, and PrepareReward
 * picks the gift.
 */
#include "game/screens/UIPMoneyForAdOffer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/UIPOfferCardLayout.h"

namespace game {

tessmark::ObjectTemplate UIPMoneyForAdOffer::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPMoneyForAdOffer>();
        // The label starts as "0" and PrepareReward overwrites it with the gift's description.
        const UIPOfferCardParts parts = UIPOfferCardLayout::Build(root, -480.0f, ScreenLayout::Emoji("💰"), "0");
        panel->_posParentRt = parts.PosParent;
        panel->_timerImage = parts.TimerImage;
        panel->_rewardAmountText = parts.Label;
        panel->_activateButton = parts.Button;
        // Below the booster timer while it shows (it takes the same place).
        panel->ActiveTimerOffset = -116.0f;
    };
    return result;
}

void UIPMoneyForAdOffer::ShowForBubble(tessmark::Entity* bubbleEntity) {
    // Serving comes before the show starts; the caller does not wait for the show to finish.
    ServeBubble(bubbleEntity);
    tessmark::TaskExtension::RunParallel(Show(true));
}

// Looks the gift up again on every call. With the config, its features or the catalogue entry
// absent, _gift ends up null, the label keeps its former text and the result is false.
bool UIPMoneyForAdOffer::PrepareReward() {
    const MConfig* config = Config();
    const FeaturesConfig* features = config != nullptr ? config->Features() : nullptr;
    _gift = features != nullptr ? GiftCatalogue::Get(features->MoneyBubbleGift) : nullptr;
    if (_gift == nullptr) return false;
    if (_rewardAmountText != nullptr) _rewardAmountText->SetText(_gift->Description());
    return true;
}

void UIPMoneyForAdOffer::SpawnFx(const engine::RectTransform* from) {
    if (MGiftFxSpawn* fx = GiftFx()) tessmark::TaskExtension::RunParallel(fx->SpawnMoneyFx(from, 9));
}

} // namespace game
