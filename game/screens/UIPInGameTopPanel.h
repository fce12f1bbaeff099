#pragma once
// The bar across the top of the gameplay screen: the continent's level with its experience bar,
// its money, the player's crystals and the continent's keys, the two buttons that open the cash
// shop on its money or crystals tab (from the continent's own delayed-panels level), and the
// continents button that leaves play for the continent selection (its available look once the
// levels gained over all continents reach the configured level; until then its locked look says
// which level and takes no press). A level-up blinks the experience bar. Its icons are where
// flying rewards land. It opens with the gameplay window; every binding is made when it begins to
// show and ends when it begins to hide.
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/reactive/CompositeDisposable.h"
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
class MSound;

class UIPInGameTopPanel : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPInGameTopPanel";
    // The term of the word for level in the locked look.
    static constexpr const char* LEVEL_TERM = "Level";
    static constexpr float BLINK_LEG_SECONDS = 0.5f;
    static constexpr int BLINK_LEGS = 7;
    static tessmark::ObjectTemplate MakeTemplate();

    engine::RectTransform* LevelIconRt() const { return _levelIconRt; }
    engine::RectTransform* MoneyIconRt() const { return _moneyIconRt; }
    engine::RectTransform* CrystalsIconRt() const { return _crystalsIconRt; }
    engine::RectTransform* KeyIconRt() const { return _keyIconRt; }
    engine::Button* ContinentSelectButton() const { return _continentSelectButton; }
    engine::Button* AddMoneyButton() const { return _addMoneyButton; }
    engine::Button* AddCrystalsButton() const { return _addCrystalsButton; }
    engine::Text* MoneyText() const { return _currentMoneyText; }
    engine::Text* LevelText() const { return _currentLevelText; }
    engine::Text* CrystalsText() const { return _currentCrystalsText; }
    engine::Text* KeysText() const { return _currentKeysText; }
    engine::Text* LockedText() const { return _continentsButtonAvailableFromLevelText; }
    engine::Image* ExperienceFill() const { return _experienceFill; }
    engine::Color ExperienceFillColor() const { return _experienceFillColor; }
    engine::Color ExperienceFillBackColor() const { return _experienceFillBackColor; }
    bool ContinentsButtonAvailable() const;

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    void BindProgressBarFill();
    void StartLevelUpBlink();
    void StartBlinkLeg(int leg);
    void UpdateLockedText();
    void SetContinentsButtonAvailable(bool available);

    engine::Text* _currentLevelText = nullptr;
    engine::Text* _currentMoneyText = nullptr;
    engine::Text* _currentCrystalsText = nullptr;
    engine::Text* _currentKeysText = nullptr;
    engine::Image* _experienceFill = nullptr;
    engine::Color _experienceFillColor;
    engine::Color _experienceFillBackColor;
    engine::Button* _addMoneyButton = nullptr;
    engine::Button* _addCrystalsButton = nullptr;
    engine::Button* _continentSelectButton = nullptr;
    engine::GameObject* _continentsButtonAvailableGO = nullptr;
    engine::GameObject* _continentsButtonNotAvailableGO = nullptr;
    engine::Text* _continentsButtonAvailableFromLevelText = nullptr;
    engine::RectTransform* _levelIconRt = nullptr;
    engine::RectTransform* _moneyIconRt = nullptr;
    engine::RectTransform* _crystalsIconRt = nullptr;
    engine::RectTransform* _keyIconRt = nullptr;
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MSound> _mSound;
    engine::CompositeDisposable _progressBarDisposable;
};

} // namespace game
