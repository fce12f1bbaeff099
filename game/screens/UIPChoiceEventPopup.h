#pragma once
// A choice event: a picture, a short situation (a random cause and a random task of
// ChoiceEventsConfig) and three answers. The first answer grants its gifts after a watched rewarded
// advertisement ("Ad event rewarded choice"); the other two grant their one gift at once. Choosing
// flies the gifts to the top bar, grants them and closes the popup; there is no other way out.
// Opening it closes the daily rewards and settings popups and the popups over the map.
// The show lasts at least InputDelay seconds of scaled time, with the gameplay clock running and
// interstitials held back; when it ends the answers react, the clock stands still and interstitials
// may come again. The clock runs again from the beginning of the hide. The blocker is also let go at
// the end of every hide, so a show cut short never keeps interstitials away.
// A configuration without pictures, causes or tasks, or without one of the three required gifts,
// is logged (naming ChoiceEventsConfig.json and the field) and no event is shown.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIPopUpPanel.h"
#include "game/world/IWithClosingInGamePopups.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ChoiceEventsConfig;
class MAds;
class MConfig;
class MGameplayTime;
class UIEEventChoice;

class UIPChoiceEventPopup : public tessmark::UIPopUpPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPChoiceEventPopup";
    static constexpr const char* REWARDED_PLACEMENT = "Ad event rewarded choice";
    static constexpr const char* CONFIG_FILE = "ChoiceEventsConfig.json";
    static tessmark::ObjectTemplate MakeTemplate();

    // Whether the configuration can make an event; logs what is missing when it cannot.
    bool CanShowEvent() const;

    // Seconds of scaled time before the answers react.
    float InputDelay() const { return _inputDelay; }
    void SetInputDelay(float seconds) { _inputDelay = seconds; }

    const std::vector<UIEEventChoice*>& Choices() const { return _choices; }
    engine::Text* EventText() const { return _eventText; }
    engine::Image* EventImage() const { return _eventImage; }
    int AdsDisableId() const { return _adsDisableId; }
    // True while the answers react (from the end of the show until an answer is chosen).
    bool AnswersActive() const { return _answersActive; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    engine::Task<void> ShowAnimation(engine::CancellationToken ct) override;
    void OnShowEnd() override;
    void OnHideBegin() override;
    void OnHideEnd() override;

private:
    void CloseOpenedPopups();
    // The first missing part of the configuration as "<field> ..." text, or empty.
    std::string MissingEventData() const;
    engine::Task<void> HideNextFrame();
    engine::Task<void> ChooseRewarded();
    engine::Task<void> Choose(int index);

    engine::Image* _eventImage = nullptr;
    engine::Text* _eventText = nullptr;
    float _inputDelay = 1.0f;
    std::vector<UIEEventChoice*> _choices;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGameplayTime> _mGameplayTime;
    engine::Handle<MAds> _mAds;
    int _adsDisableId = 0;
    const ChoiceEventsConfig* _eventsConfig = nullptr;
    bool _adInProgress = false;
    bool _answersActive = false;
    // Set when an answer pays; an advertisement that ends after that pays nothing more.
    bool _answered = false;
    bool _showingEvent = false;
};

} // namespace game
