#pragma once
// The bar across the top of the gameplay screen: the continent's level with its experience bar,
// its money and its keys, and the continents button that leaves play for the continent selection
// (its available look once the levels gained over all continents reach the configured level; until
// then its locked look says which level). Its icons are where flying rewards land (the key icon is
// handed to the gift effects). It opens with the gameplay window; every binding is made when it
// begins to show and ends when it begins to hide.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class MConfig;
class MData;
class MMeta;

class UIPInGameTopPanel : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPInGameTopPanel";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::RectTransform* LevelIconRt() const { return _levelIconRt; }
    engine::RectTransform* MoneyIconRt() const { return _moneyIconRt; }
    engine::RectTransform* KeyIconRt() const { return _keyIconRt; }
    // Where crystals land; none until the bar shows crystals.
    engine::RectTransform* CrystalsIconRt() const { return _crystalsIconRt; }
    engine::Button* ContinentSelectButton() const { return _continentSelectButton; }
    engine::Text* MoneyText() const { return _currentMoneyText; }
    engine::Text* LevelText() const { return _currentLevelText; }
    engine::Text* KeysText() const { return _currentKeysText; }
    bool ContinentsButtonAvailable() const;

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    void SetContinentsButtonAvailable(bool available);

    engine::Text* _currentLevelText = nullptr;
    engine::Text* _currentMoneyText = nullptr;
    engine::Text* _currentKeysText = nullptr;
    engine::Image* _experienceFill = nullptr;
    engine::Button* _continentSelectButton = nullptr;
    engine::GameObject* _continentsButtonAvailableGO = nullptr;
    engine::GameObject* _continentsButtonNotAvailableGO = nullptr;
    engine::Text* _continentsButtonAvailableFromLevelText = nullptr;
    engine::RectTransform* _levelIconRt = nullptr;
    engine::RectTransform* _moneyIconRt = nullptr;
    engine::RectTransform* _keyIconRt = nullptr;
    engine::RectTransform* _crystalsIconRt = nullptr;
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MConfig> _mConfig;
};

} // namespace game
