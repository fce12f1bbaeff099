#pragma once
// The settings: sound and vibration switches whose icons follow the stored values from creation
// on, the language with previous and next (wrapping round; each step switches the localization,
// which announces the change), the rate-us entry while the player has not rated, the consent
// module's GDPR entry and, where it applies, its consent-management entry. The panel's height
// loses one row for each hidden entry (the consent-management one is hidden for most players).
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"
#include "game/world/IWithClosingInGamePopups.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace game {

class MData;
class UIPRateUsPopup;

class UIPSettingsPopUp : public tessmark::UIPopUpPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPSettingsPopUp";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* CloseButton() const { return _closeButton1; }
    engine::Button* SoundButton() const { return _soundButton; }
    engine::Button* VibrationButton() const { return _vibrationButton; }
    engine::Button* RateUsButton() const { return _rateUsButton; }
    engine::Button* GdprButton() const { return _gdprButton; }
    engine::Button* CmpButton() const { return _cmpButton; }
    engine::Button* PrevLanguage() const { return _prevLanguage; }
    engine::Button* NextLanguage() const { return _nextLanguage; }
    engine::Text* CurrentLanguage() const { return _currentLanguage; }
    engine::Image* SoundIcon() const { return _soundIcon; }
    engine::Image* VibrationIcon() const { return _vibrationIcon; }
    bool SoundIconShowsOn() const;
    bool VibrationIconShowsOn() const;
    float PanelHeight() const;
    const std::vector<std::string>& Languages() const { return _allLocalizationLanguages; }

    float _defaultPanelHeight = 980.0f;
    float _heightReductionPerButton = 150.0f;

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    void AdjustButtonsAndSize();
    void BindLocalization();
    void StepLanguage(int direction);
    void ShowCurrentLanguage();

    engine::RectTransform* _panelRT = nullptr;
    engine::Button* _closeButton1 = nullptr;
    engine::Button* _soundButton = nullptr;
    engine::Image* _soundIcon = nullptr;
    std::shared_ptr<engine::Sprite> _soundEnabledIconSprite, _soundDisabledIconSprite;
    engine::Button* _vibrationButton = nullptr;
    engine::Image* _vibrationIcon = nullptr;
    std::shared_ptr<engine::Sprite> _vibrationEnabledIconSprite, _vibrationDisabledIconSprite;
    engine::Button* _rateUsButton = nullptr;
    engine::Button* _gdprButton = nullptr;
    engine::Button* _cmpButton = nullptr;
    engine::Text* _currentLanguage = nullptr;
    engine::Button* _prevLanguage = nullptr;
    engine::Button* _nextLanguage = nullptr;
    // The rows under the header, top to bottom; hidden ones give their place to the next.
    std::vector<std::pair<engine::RectTransform*, engine::GameObject*>> _rows;
    engine::CompositeDisposable _iconsDisposables;
    engine::Handle<MData> _mData;
    engine::Handle<UIPRateUsPopup> _uipRateUs;
    std::vector<std::string> _allLocalizationLanguages;
    int _languageIndex = -1;
};

} // namespace game
