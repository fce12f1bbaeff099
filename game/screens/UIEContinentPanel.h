#pragma once
// One card of the continent selection: the continent's name, its level, money and share of cities
// connected (or its completed mark, or that it is coming soon), a mark when away income waits, and
// the go button that launches it. The go button acts only while its continent is previewed, and
// only once: its first click ends every binding of the window and starts the launch.
#include "engine/core/Handle.h"
#include "framework/utilities/MBWithLog.h"

namespace engine {
class Button;
class CompositeDisposable;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class CContinent;
class MData;

class UIEContinentPanel : public tessmark::MBWithLog {
public:
    enum class PanelState { ComingSoon = 0, Completed = 1, NotCompleted = 2 };

    static constexpr float WIDTH = 800.0f;
    static constexpr float HEIGHT = 560.0f;

    // A card under parent, placed by the parent's row.
    static UIEContinentPanel* Create(engine::GameObject* parent, MData* data);

    void AssignToContinent(CContinent& continent, engine::CompositeDisposable& buttonBindingDisposable);
    void SetState(PanelState state);
    void SetOfflineIndicator(bool shown);

    // The card's own rectangle, the one the carousel's row places.
    engine::RectTransform* CardRect() const { return _cardRect; }
    engine::Button* GoButton() const { return _goButton; }
    engine::Text* NameText() const { return _nameText; }
    engine::Text* ProgressText() const { return _progressText; }
    engine::Text* LevelText() const { return _levelText; }
    engine::Text* MoneyText() const { return _moneyText; }
    bool GoButtonShown() const;
    bool ComingSoonShown() const;
    bool CompletedShown() const;
    bool OfflineIndicatorShown() const;
    float ProgressFill() const;

private:
    engine::GameObject* _levelPart = nullptr;
    engine::GameObject* _moneyPart = nullptr;
    engine::GameObject* _comingSoonPart = nullptr;
    engine::GameObject* _goButtonGO = nullptr;
    engine::GameObject* _progressTextGO = nullptr;
    engine::GameObject* _completedIconGO = nullptr;
    engine::GameObject* _hasOfflineIncomeIndicatorGO = nullptr;
    engine::Text* _nameText = nullptr;
    engine::Text* _moneyText = nullptr;
    engine::Text* _levelText = nullptr;
    engine::Text* _progressText = nullptr;
    engine::Image* _progressPIFill = nullptr;
    engine::Image* _progressPIBack = nullptr;
    engine::Button* _goButton = nullptr;
    engine::RectTransform* _cardRect = nullptr;
    engine::Handle<MData> _mData;
};

} // namespace game
