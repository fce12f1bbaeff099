/*
 * Builds one event from three separate random picks, so a cause can meet whichever task is drawn.
 */
#include "game/config/ChoiceEventsConfig.h"

#include "framework/utilities/IEnumerableExtension.h"

namespace game {

ChoiceEventData ChoiceEventsConfig::GetEventData() const {
    using tessmark::IEnumerableExtension;
    ChoiceEventData data;
    data.EventSprite = IEnumerableExtension::GetRandomElement(_eventSprites);
    const std::string cause = IEnumerableExtension::GetRandomElement(_causeTexts);
    // The task is picked once as a whole, which keeps its text and its three answers together.
    const EventTaskAndAnswers task = IEnumerableExtension::GetRandomElement(_tasks);
    data.Answers = {task.RewardedAnswer, task.InterstitialAnswer1, task.InterstitialAnswer2};
    data.EventText = cause + " " + task.TaskText + ":";
    return data;
}

} // namespace game
