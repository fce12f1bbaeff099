#pragma once
// The random choice events (assets/config/ChoiceEventsConfig.json): pictures, causes and tasks that
// GetEventData() combines at random into one event, and the gifts of its answers (asset names).
// An event text is cause + " " + task + ":". With an empty list the event has an empty part there
// (the pick logs the empty list) rather than failing.
#include <string>
#include <vector>

namespace game {

struct EventTaskAndAnswers {
    std::string TaskText;
    std::string RewardedAnswer;
    std::string InterstitialAnswer1;
    std::string InterstitialAnswer2;
    int _forEditor = 0; // a label for whoever edits the file; unused by the game

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("TaskText", TaskText);
        v("RewardedAnswer", RewardedAnswer);
        v("InterstitialAnswer1", InterstitialAnswer1);
        v("InterstitialAnswer2", InterstitialAnswer2);
        v("_forEditor", _forEditor);
    }
};

struct ChoiceEventData {
    std::string EventSprite;
    std::string EventText;
    std::vector<std::string> Answers; // rewarded answer, then the two interstitial answers
};

class ChoiceEventsConfig {
public:
    std::string ForRewardedGift1;
    std::string ForRewardedGift2;
    std::string ForInterstitialGift1;
    std::string ForInterstitialGift2;
    std::vector<std::string> _eventSprites;
    std::vector<std::string> _causeTexts;
    std::vector<EventTaskAndAnswers> _tasks;

    ChoiceEventData GetEventData() const;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("ForRewardedGift1", ForRewardedGift1);
        v("ForRewardedGift2", ForRewardedGift2);
        v("ForInterstitialGift1", ForInterstitialGift1);
        v("ForInterstitialGift2", ForInterstitialGift2);
        v("_eventSprites", _eventSprites);
        v("_causeTexts", _causeTexts);
        v("_tasks", _tasks);
    }
};

} // namespace game
