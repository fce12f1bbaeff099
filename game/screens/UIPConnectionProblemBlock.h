#pragma once
// A waiting overlay above the pop-ups: "LOADING" with one to three dots stepping every
// loadAnimateInterval seconds while it is shown. Close(false) hides it at once; Close(true) first
// shows the connection-problem notice for showTime seconds. Both routines run on unscaled time, so
// they go on while the game clock is stopped; a hide, by any means, stops them. No flow of the game
// opens it yet: the developer panel does.
#include "engine/tasks/CancellationTokenSource.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIOnTopPanel.h"
#include "game/world/IWithClosingInGamePopups.h"

#include <optional>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class UIPConnectionProblemBlock : public tessmark::UIOnTopPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPConnectionProblemBlock";
    static tessmark::ObjectTemplate MakeTemplate();

    float showTime = 1.5f;
    float loadAnimateInterval = 0.3f;

    void Close(bool connectProblem);

    engine::Text* LoadText() const { return loadText; }
    engine::GameObject* LoadingPanel() const { return loadingPanel; }
    engine::GameObject* ConnectionProblemPanel() const { return connectionProblemPanel; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    engine::Task<void> LoadRoutine(engine::CancellationToken token);
    engine::Task<void> CloseRoutine(engine::CancellationToken token);
    void StopRoutines();

    engine::Text* loadText = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    engine::GameObject* connectionProblemPanel = nullptr;
    std::optional<engine::CancellationTokenSource> _loadTimer;
    std::optional<engine::CancellationTokenSource> _closeTimer;
};

} // namespace game
