/*
 * Builds the card of one day and repaints it from a day number, two flags and the names of its
 * gifts. Create makes the parts once, with one or two reward slots; UpdateView afterwards changes
 * only text, colours, visibility and slot geometry, so the same card can be updated again and
 * again. Whether the second icon exists is what marks a card as having two slots, and both the
 * resizing and the centring of the slots depend on it.
 */
#include "game/screens/UIEDayRewardEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/GiftCatalogue.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr float kOutline = 8.0f;
constexpr float kIconSide = 120.0f;

// The lambda takes unsigned char because std::toupper is undefined for negative values, which the
// bytes of non-ASCII text can have where char is signed. The change is made byte by byte, so it
// never alters the length of the text.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

UIEDayRewardEntry* UIEDayRewardEntry::Create(engine::GameObject* parent, const char* name, engine::Vector2 position,
                                             engine::Vector2 size, bool withSecondReward) {
    engine::RectTransform* rect = ScreenLayout::Rect(parent, name, {0.5f, 1.0f}, {0.5f, 1.0f}, position, size);
    auto* entry = rect->GetGameObject()->AddComponent<UIEDayRewardEntry>();
    entry->_alreadyClaimedColor = engine::Color::FromBytes(214, 222, 230);
    entry->_notClaimedColor = engine::Color::FromBytes(246, 241, 228);

    // The outline reaches 8 beyond the card on each side, and its corner radius grows by the same
    // 8, from 20 to 28, so the rim keeps an even width around the corners.
    engine::RectTransform* outline = ScreenLayout::Stretch(rect->GetGameObject(), "SelectedOutline");
    outline->SetOffsetMin({-kOutline, -kOutline});
    outline->SetOffsetMax({kOutline, kOutline});
    entry->_selectedOutlinePI = ScreenLayout::Fill(outline, ScreenPalette::Accent(), 20.0f + kOutline);
    // Read back from the outline itself, so that the day label, which takes this colour in the
    // selected look, matches it.
    entry->_selectedColor = entry->_selectedOutlinePI.Get()->GetColor();
    entry->_mainPI = ScreenLayout::Fill(ScreenLayout::Stretch(rect->GetGameObject(), "Main"), entry->_notClaimedColor, 20.0f);

    engine::RectTransform* dayBack = ScreenLayout::Rect(rect->GetGameObject(), "DayBack", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -6.0f},
                                                        {200.0f, 56.0f});
    entry->_dayTextPI = ScreenLayout::Fill(dayBack, ScreenPalette::Header(), 28.0f);
    entry->_dayTextBackDefaultColor = entry->_dayTextPI.Get()->GetColor();
    entry->_dayText = ScreenLayout::Label(dayBack, "", ScreenPalette::kSmallSize, ScreenPalette::LightText(), true);

    const int slots = withSecondReward ? 2 : 1;
    // A skin gets the larger share of a two-slot card. With size.x 460 there are 400 to divide:
    // 160 for another gift and 240 for a skin, which with the gap of 20 between them leaves 20
    // free at each side. With one slot both widths are the same and ShowReward does not apply
    // them.
    entry->_notSkinRewardWidth = withSecondReward ? (size.x - 60.0f) * 0.4f : size.x - 20.0f;
    entry->_skinRewardWidth = withSecondReward ? (size.x - 60.0f) * 0.6f : size.x - 20.0f;
    for (int slot = 0; slot < slots; ++slot) {
        // Two slots start with equal widths: for size.x 460 each is 200 wide with its centre at
        // -110 or 110, which leaves 20 between them. The UpdateView call at the end of Create
        // already replaces these widths and positions.
        const float width = withSecondReward ? (size.x - 60.0f) / 2.0f : size.x - 20.0f;
        const float x = withSecondReward ? (slot == 0 ? -1.0f : 1.0f) * (width / 2.0f + 10.0f) : 0.0f;
        engine::RectTransform* area = ScreenLayout::Rect(rect->GetGameObject(), slot == 0 ? "Reward1" : "Reward2", {0.5f, 0.5f},
                                                         {0.5f, 0.5f}, {x, -20.0f}, {width, size.y - 90.0f});
        engine::Image* icon = ScreenLayout::Icon(area->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.0f, 24.0f}, kIconSide, nullptr);
        engine::Text* description = ScreenLayout::Label(area->GetGameObject(), "Description", {0.5f, 0.0f}, {0.5f, 0.0f},
                                                        {0.0f, 4.0f}, {width, 50.0f}, "", ScreenPalette::kSmallSize,
                                                        ScreenPalette::BodyText(), true);
        if (slot == 0) {
            entry->_reward1RT = area;
            entry->_reward1Icon = icon;
            entry->_reward1DescriptionText = description;
        } else {
            entry->_reward2RT = area;
            entry->_reward2Icon = icon;
            entry->_reward2DescriptionText = description;
        }
    }
    engine::Image* check = ScreenLayout::Icon(rect->GetGameObject(), "Claimed", {1.0f, 0.0f}, {-40.0f, 40.0f}, 64.0f,
                                              ScreenLayout::Emoji("✅"));
    entry->_claimedPartGo = check->GetGameObject();
    // Has to stay after the handles are filled in, since UpdateView reaches the parts through them
    // and skips the ones that are empty. A new card therefore starts as day 1, neither claimed nor
    // selected.
    entry->UpdateView(1, false, false, {});
    return entry;
}

engine::RectTransform* UIEDayRewardEntry::Reward1IconRt() const {
    return _reward1Icon ? _reward1Icon.Get()->GetRectTransform() : nullptr;
}

engine::RectTransform* UIEDayRewardEntry::Reward2IconRt() const {
    return _reward2Icon ? _reward2Icon.Get()->GetRectTransform() : nullptr;
}

// The look is read from the outline object and not from a stored flag, so it reports what
// UpdateView last applied, and false when there is no outline.
bool UIEDayRewardEntry::IsSelectedLook() const {
    return _selectedOutlinePI && _selectedOutlinePI.Get()->GetGameObject()->IsActiveSelf();
}

bool UIEDayRewardEntry::IsClaimedLook() const { return _claimedPartGo && _claimedPartGo.Get()->IsActiveSelf(); }

void UIEDayRewardEntry::UpdateView(int day, bool claimed, bool selected, const DayRewardData& rewardData) {
    if (engine::Text* text = _dayText.Get()) text->SetText(fmt::format("{} {}", Upper(platform::Localization::Get("Day")), day));
    if (engine::Image* main = _mainPI.Get()) main->SetColor(claimed ? _alreadyClaimedColor : _notClaimedColor);
    if (engine::Image* outline = _selectedOutlinePI.Get()) outline->GetGameObject()->SetActive(selected);
    if (engine::Image* back = _dayTextPI.Get()) back->SetColor(selected ? _selectedColor : _dayTextBackDefaultColor);
    if (engine::GameObject* mark = _claimedPartGo.Get()) mark->SetActive(claimed);
    // ShowReward sets the width of a slot from its gift, so both calls must come before the widths
    // are read back for centring.
    ShowReward(rewardData.Reward1, claimed, _reward1Icon.Get(), _reward1DescriptionText.Get(), _reward1RT.Get());
    if (!HasSecondReward()) return;
    ShowReward(rewardData.Reward2, claimed, _reward2Icon.Get(), _reward2DescriptionText.Get(), _reward2RT.Get());
    // The two areas side by side, centred, 20 apart, as their widths now are.
    engine::RectTransform* first = _reward1RT.Get();
    engine::RectTransform* second = _reward2RT.Get();
    if (first == nullptr || second == nullptr) return;
    // The anchors of a slot meet in one point, so its size delta is its width.
    const float w1 = first->GetSizeDelta().x;
    const float w2 = second->GetSizeDelta().x;
    // With widths 160 and 240 the pair takes 420, so left is -210 and the centres land at -130 and
    // 90: the first slot covers -210 to -50, the second -30 to 210. Only x changes; each slot
    // keeps its own height on the card.
    const float left = -(w1 + w2 + 20.0f) / 2.0f;
    first->SetAnchoredPosition({left + w1 / 2.0f, first->GetAnchoredPosition().y});
    second->SetAnchoredPosition({left + w1 + 20.0f + w2 / 2.0f, second->GetAnchoredPosition().y});
}

// Fills one slot and accepts null for any of its parts. An empty name is not looked up and counts
// as no gift, which hides both icon and description.
void UIEDayRewardEntry::ShowReward(const std::string& giftName, bool claimed, engine::Image* icon, engine::Text* description,
                                   engine::RectTransform* area) {
    const std::shared_ptr<GiftBase> gift = giftName.empty() ? nullptr : GiftCatalogue::Get(giftName);
    if (icon != nullptr) {
        icon->GetGameObject()->SetActive(gift != nullptr);
        if (gift != nullptr) icon->SetSprite(gift->Icon());
        engine::Color color = icon->GetColor();
        // Only alpha is replaced, so the icon keeps its tint, and setting 1 again brings a dimmed
        // icon back when the card is reused for an unclaimed day.
        color.a = claimed ? 0.3f : 1.0f;
        icon->SetColor(color);
    }
    if (description != nullptr) {
        description->GetGameObject()->SetActive(gift != nullptr && !claimed);
        if (gift != nullptr) {
            description->SetText(gift->Description());
            description->SetColor(gift->DescriptionColor());
        }
    }
    // An empty slot gets the narrower width, like a gift that is not a skin. On a one-slot card
    // the area keeps the width Create gave it.
    if (area != nullptr && HasSecondReward())
        area->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                        gift != nullptr && gift->Type() == GiftType::Skin ? _skinRewardWidth : _notSkinRewardWidth);
}

} // namespace game
