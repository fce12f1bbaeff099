#pragma once
// One answer of a choice event: a button with the answer's text, the gift it gives (or two, with a
// plus between them) on a white chip in the gifts' own colours, and one of two looks: with the
// advertisement mark (an orange button with a screen icon) or without (a green button with a check).
// ApplyGifts flies the gifts' icons to the top bar when there is an effect for them, waits for the
// flight once, then grants the gifts and stores the continent's record, so a kill right after the
// answer neither loses nor repeats the reward. Without the effects manager the gifts are granted at
// once. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace tessmark {
class PIButton;
}

namespace game {

class GiftBase;

class UIEEventChoice : public tessmark::MBWithLog {
public:
    // An answer row of the given size, anchored at the top centre of parent.
    static UIEEventChoice* Create(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size);

    // gift1 must be given; gift2 may be empty, and then the plus and the second gift are hidden.
    void UpdateSetup(const std::string& choiceText, bool adVariant, std::shared_ptr<GiftBase> gift1, std::shared_ptr<GiftBase> gift2);
    engine::Task<void> ApplyGifts();

    tessmark::PIButton* SelectButton() const { return _selectButton.Get(); }

    // The parts tests and screenshots look at.
    engine::Text* ChoiceText() const { return _choiceTex.Get(); }
    engine::Image* Gift1Icon() const { return _gift1Icon.Get(); }
    engine::Text* Gift1DescriptionText() const { return _gift1DescriptionText.Get(); }
    engine::Text* Gift2DescriptionText() const { return _gift2DescriptionText.Get(); }
    bool AdLookShown() const { return _adButtonViewGO && _adButtonViewGO->IsActiveSelf(); }
    bool SecondGiftShown() const { return _secondGiftGO && _secondGiftGO->IsActiveSelf(); }
    bool PlusShown() const { return _plusGO && _plusGO->IsActiveSelf(); }
    const std::shared_ptr<GiftBase>& Gift1() const { return _gift1; }
    const std::shared_ptr<GiftBase>& Gift2() const { return _gift2; }

private:
    static void ShowGift(const GiftBase& gift, engine::Image* icon, engine::Text* description);

    engine::Handle<engine::Text> _choiceTex;
    engine::Handle<tessmark::PIButton> _selectButton;
    engine::Handle<engine::GameObject> _adButtonViewGO;
    engine::Handle<engine::GameObject> _noAdButtonViewGO;
    engine::Handle<engine::Image> _gift1Icon;
    engine::Handle<engine::Text> _gift1DescriptionText;
    engine::Handle<engine::Image> _gift2Icon;
    engine::Handle<engine::Text> _gift2DescriptionText;
    engine::Handle<engine::GameObject> _plusGO;
    engine::Handle<engine::GameObject> _secondGiftGO;
    // The first gift's part: centred on the chip alone, to the left beside a second gift.
    engine::Handle<engine::RectTransform> _firstGiftRT;
    std::shared_ptr<GiftBase> _gift1;
    std::shared_ptr<GiftBase> _gift2;
};

} // namespace game
