/*
 * Looks the gift up by name at each call; for an unknown name TypeName answers the text of
 * GiftType::None instead of failing.
 */
#include "game/progression/DailyRewardGifts.h"

#include "game/progression/GiftCatalogue.h"

namespace game {

std::string DailyRewardGifts::TypeName(const std::string& giftName) {
    const std::shared_ptr<GiftBase> gift = GiftCatalogue::Get(giftName);
    return std::string(ToString(gift != nullptr ? gift->Type() : GiftType::None));
}

void DailyRewardGifts::Grant(const std::string& giftName, const std::string& source) {
    if (const std::shared_ptr<GiftBase> gift = GiftCatalogue::Get(giftName)) gift->Grant(source);
}

} // namespace game
