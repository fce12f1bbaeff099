#pragma once
// The skins tab: city skins, car skins and colour schemes, each with a preview, bought with crystals
// (a bought skin is selected at once) and then selected; the map follows the selection. On a new
// installation the three default skins are unlocked and selected. City previews follow the selected
// colour scheme, scheme previews the selected city skin. A preview image the skin has no picture
// for is hidden and reported.
#include "game/config/CashShopItemType.h"
#include "game/screens/UIEBaseCashShopTab.h"

#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

#include <string>

namespace engine {
class Image;
}

namespace game {

class UIECarSkinPreview;
class UIECashShopSkinItem;
class UIECitySkinPreview;
class UIEColorSchemePreview;
class CashShopUnlockDictionary;

class UIECashShopTabSkins : public UIEBaseCashShopTab {
public:
    enum class SkinButtonState { CanBuy = 0, CanSelect = 1, Selected = 2 };
    enum class Group { Cities, Cars, ColorSchemes };

    std::vector<std::pair<CashShopItemType, UIECashShopSkinItem*>> CitySkinItems;
    std::vector<std::pair<CashShopItemType, UIECitySkinPreview*>> CitySkinPreviews;
    std::vector<std::pair<CashShopItemType, UIECashShopSkinItem*>> CarSkinItems;
    std::vector<std::pair<CashShopItemType, UIECarSkinPreview*>> CarSkinPreviews;
    std::vector<std::pair<CashShopItemType, UIECashShopSkinItem*>> ColorSchemeItems;
    std::vector<std::pair<CashShopItemType, UIEColorSchemePreview*>> ColorSchemePreviews;

    void UpdateAllPreviews();
    static void SetButtonStateView(UIECashShopSkinItem& item, SkinButtonState state, bool hasEnoughCrystals);
    UIECashShopSkinItem* Item(CashShopItemType type) const;

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    std::vector<std::pair<CashShopItemType, UIECashShopSkinItem*>>& Items(Group group);
    CashShopUnlockDictionary& Unlocked(Group group);
    int CurrentId(Group group) const;
    void SetCurrentId(Group group, int id);
    void SetButtons(Group group, int crystals);
    void SelectFlow(Group group, UIECashShopSkinItem* item);
    void CrystalsFlow(Group group, UIECashShopSkinItem* item);
    engine::Task<void> DirectFlow(Group group, UIECashShopSkinItem* item);
    int Cost(CashShopItemType type) const;
    void SetSprite(engine::Image* image, const std::string& sprite, const char* what);

    int _lastCrystals = 0;
};

} // namespace game
