#pragma once
// One reward: a gift asset (assets/gifts/<Name>.json, read by GiftCatalogue) that tells its kind,
// shows itself (icon, colour, a short text) and grants itself. Grant applies the reward to the
// player's state at once and shows nothing: a caller that wants the flying icons plays them first
// (MGiftFxSpawn) and grants when they end. Grant checks neither OneTimeGift nor AlreadyGranted.
// A gift reads the managers it needs from the registry at each call and keeps nothing between calls,
// so a money gift's text and its grant follow the continent level of the moment.
// Every file holds "Kind" (the class name), "Icon" (an emoji, a reward icon name such as "IconMoney",
// or a sprite of the catalogue) and "DescriptionColor", then the fields of its kind.
// The asset's name (the file name) identifies the gift in analytics. Main thread only.
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/config/ConfigColor.h"
#include "game/config/GiftType.h"

#include <memory>
#include <string>

namespace game {

class GiftBase {
public:
    virtual ~GiftBase() = default;

    // In the asset's slot order.
    virtual GiftType Type() const = 0;
    virtual bool OneTimeGift() const { return false; }
    virtual std::shared_ptr<engine::Sprite> Icon() const;
    virtual engine::Color DescriptionColor() const { return _descriptionColor.ToColor(); }
    virtual std::string Description() const = 0;
    virtual bool AlreadyGranted() const { return false; }
    // source: "mini_mission", "daily_reward", "starter_pack" or empty; only crystals pass it on.
    virtual void Grant(const std::string& source) = 0;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The icon as the file names it.
    const std::string& IconName() const { return _icon; }

protected:
    template <class V>
    void VisitBaseFields(V& v) {
        v("Kind", _kind);
        v("Icon", _icon);
        v("DescriptionColor", _descriptionColor);
    }
    // Logs with the gift's prefix: "<b>[MoneyGift]:</b> GiftMoneySmall: ...".
    void LogError(const std::string& kind, const std::string& message) const;

    std::string _kind;
    std::string _icon;
    ConfigColor _descriptionColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    std::string _name;
    mutable std::shared_ptr<engine::Sprite> _iconSprite;
};

} // namespace game
