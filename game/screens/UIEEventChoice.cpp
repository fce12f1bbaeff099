/*
 * Builds an answer row that holds both looks and both gift parts from the start, so that setting
 * up an answer only switches parts on or off and fills them in. UpdateSetup stores the gifts it is
 * given, and ApplyGifts later pays out those stored gifts, so a setup has to come first.
 * ApplyGifts is a coroutine that can outlive the row's current setup, and for that reason it works
 * on its own references to the gifts.
 */
#include "game/screens/UIEEventChoice.h"

#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "game/progression/GiftBase.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

namespace game {
namespace {

constexpr float kBadgeWidth = 120.0f;
constexpr float kChipWidth = 380.0f;
constexpr float kChipInset = 22.0f;
constexpr float kGiftIconSide = 84.0f;
// Two parts of 165 centred at -100 and 100 cover -182.5 to -17.5 and 17.5 to 182.5, which stays
// inside the chip's half width of 190 and leaves 35 in the middle for the plus.
constexpr float kGiftWidth = 165.0f;
// Centre of a gift's part on the chip beside a second gift.
constexpr float kGiftOffset = 100.0f;

// An icon over its description, centred at x on the chip.
engine::RectTransform* GiftPart(engine::GameObject* chip, const char* name, float x, float height, engine::Image*& icon,
                                engine::Text*& description) {
    // The icon's centre lies half its side plus 8 below the top edge, 50 in all, which leaves a
    // margin of 8 above it. Icon and description go back through the reference parameters, the
    // part itself as the result.
    engine::RectTransform* part = ScreenLayout::Rect(chip, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {kGiftWidth, height});
    icon = ScreenLayout::Icon(part->GetGameObject(), "Icon", {0.5f, 1.0f}, {0.0f, -kGiftIconSide / 2.0f - 8.0f}, kGiftIconSide, nullptr);
    description = ScreenLayout::Label(part->GetGameObject(), "Description", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 6.0f},
                                      {kGiftWidth, 46.0f}, "", ScreenPalette::kSmallSize, ScreenPalette::BodyText(), true);
    return part;
}

} // namespace

UIEEventChoice* UIEEventChoice::Create(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    tessmark::PIButton* button = ScreenLayout::Button(parent, name, {0.5f, 1.0f}, {0.5f, 1.0f}, position, size, ScreenPalette::Go());
    engine::GameObject* object = button->GetGameObject();
    auto* choice = object->AddComponent<UIEEventChoice>();
    choice->_selectButton = button;

    // The two looks differ by the mark at the left; the button's colour follows the look.
    engine::GameObject* adView = ScreenLayout::Stretch(object, "AdView")->GetGameObject();
    ScreenLayout::Icon(adView, "AdIcon", {0.0f, 0.5f}, {kBadgeWidth / 2.0f + 8.0f, 4.0f}, 84.0f, ScreenLayout::Emoji("📺"));
    engine::GameObject* freeView = ScreenLayout::Stretch(object, "NoAdView")->GetGameObject();
    ScreenLayout::Icon(freeView, "Check", {0.0f, 0.5f}, {kBadgeWidth / 2.0f + 8.0f, 4.0f}, 64.0f,
                       ScreenLayout::Symbol(engine::SymbolGlyph::Check));
    choice->_adButtonViewGO = adView;
    choice->_noAdButtonViewGO = freeView;

    // The text takes what the mark and the chip leave over. In a row 1000 wide that is 1000 - 120
    // - 380 - 44 = 456, from 128 to 584, while the chip begins at 598. The row must be wider than
    // 544 for the text to have any width.
    const float textWidth = size.x - kBadgeWidth - kChipWidth - kChipInset * 2.0f;
    engine::Text* text = ScreenLayout::Label(object, "ChoiceText", {0.0f, 0.5f}, {0.0f, 0.5f}, {kBadgeWidth + 8.0f, 4.0f},
                                             {textWidth, size.y - 40.0f}, "", ScreenPalette::kBodySize, ScreenPalette::LightText(),
                                             true, engine::TextAnchor::MiddleLeft);
    text->SetWrap(true);
    choice->_choiceTex = text;

    const float chipHeight = size.y - kChipInset * 2.0f;
    engine::RectTransform* chip = ScreenLayout::Rect(object, "Gifts", {1.0f, 0.5f}, {1.0f, 0.5f}, {-kChipInset, 4.0f},
                                                     {kChipWidth, chipHeight});
    ScreenLayout::Fill(chip, ScreenPalette::Panel(), 20.0f);
    // GiftPart writes through references to raw pointers while the members are handles, so the
    // results pass through locals.
    engine::Image* icon1 = nullptr;
    engine::Text* description1 = nullptr;
    choice->_firstGiftRT = GiftPart(chip->GetGameObject(), "Gift1", -kGiftOffset, chipHeight, icon1, description1);
    choice->_gift1Icon = icon1;
    choice->_gift1DescriptionText = description1;
    engine::Text* plus = ScreenLayout::Label(chip->GetGameObject(), "Plus", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                             {40.0f, 60.0f}, "+", ScreenPalette::kTitleSize, ScreenPalette::BodyText(), true);
    choice->_plusGO = plus->GetGameObject();
    engine::Image* icon2 = nullptr;
    engine::Text* description2 = nullptr;
    choice->_secondGiftGO = GiftPart(chip->GetGameObject(), "Gift2", kGiftOffset, chipHeight, icon2, description2)->GetGameObject();
    choice->_gift2Icon = icon2;
    choice->_gift2DescriptionText = description2;
    return choice;
}

// Uses both pointers unchecked, so the row's parts must still exist when an answer is set up.
void UIEEventChoice::ShowGift(const GiftBase& gift, engine::Image* icon, engine::Text* description) {
    icon->SetSprite(gift.Icon());
    description->SetText(gift.Description());
    description->SetColor(gift.DescriptionColor());
}

// Can be called again for another answer: every switch is set both ways, so nothing hidden or
// shown earlier carries over. Without a first gift the error is logged and that part keeps its
// former icon and text.
void UIEEventChoice::UpdateSetup(const std::string& choiceText, bool adVariant, std::shared_ptr<GiftBase> gift1,
                                 std::shared_ptr<GiftBase> gift2) {
    _gift1 = std::move(gift1);
    _gift2 = std::move(gift2);
    _choiceTex->SetText(choiceText);
    _adButtonViewGO->SetActive(adVariant);
    _noAdButtonViewGO->SetActive(!adVariant);
    _selectButton->SetButtonColor(adVariant ? ScreenPalette::Accent() : ScreenPalette::Go());
    if (_gift1) ShowGift(*_gift1, _gift1Icon.Get(), _gift1DescriptionText.Get());
    else LogError("an answer was set up without its first gift");
    const bool second = static_cast<bool>(_gift2);
    _plusGO->SetActive(second);
    _secondGiftGO->SetActive(second);
    _firstGiftRT->SetAnchoredPosition({second ? -kGiftOffset : 0.0f, 0.0f});
    // The second part is filled only when there is a gift; otherwise it is hidden and its old
    // content does not matter.
    if (second) ShowGift(*_gift2, _gift2Icon.Get(), _gift2DescriptionText.Get());
}

engine::Task<void> UIEEventChoice::ApplyGifts() {
    // Copies: the answer may be set up anew while the icons fly.
    const std::shared_ptr<GiftBase> gift1 = _gift1;
    const std::shared_ptr<GiftBase> gift2 = _gift2;
    MGiftFxSpawn* fx = tessmark::Managers::Resolve<MGiftFxSpawn>();
    bool anyEffect = false;
    // Starts the flight of one gift without waiting for it, so two gifts fly at the same time. A
    // missing manager, gift or icon, or a gift type that has no animation, just means no flight.
    const auto fly = [&](const std::shared_ptr<GiftBase>& gift, engine::Image* icon) {
        if (fx == nullptr || !gift || icon == nullptr || !MGiftFxSpawn::HasAnimationForGiftType(gift->Type())) return;
        fx->SpawnGiftFx(gift->Type(), icon->GetRectTransform()).Forget();
        anyEffect = true;
    };
    fly(gift1, _gift1Icon.Get());
    fly(gift2, _gift2Icon.Get());
    // anyEffect can be true only when fx was found, so fx is not null here. With no flight there
    // is no wait, and the grants follow at once. Code after this line should use only the local
    // copies and the managers, as it does now, because the row may be gone by then.
    if (anyEffect) co_await engine::Tasks::Delay(fx->AnimationDuration);
    // The reward is the player's once chosen, even when the screen went away during the flight.
    if (gift1) gift1->Grant("");
    if (gift2) gift2->Grant("");
    // Saved once, after both grants, so that the stored record includes the two of them.
    if (MData* data = tessmark::Managers::Resolve<MData>()) data->SaveContinentData();
}

} // namespace game
