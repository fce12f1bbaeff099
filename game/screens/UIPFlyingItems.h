#pragma once
// The overlay that flies small reward icons (coins, crystals, keys, booster marks) from a point on
// the screen or on the map to a point of the interface, such as the top bar's money icon. Many
// flights run at once. Icons are pooled per sprite and never destroyed: a flight borrows a run of
// its sprite's pool ([x, y) of ItemList) and gives it back when it ends. The first sprite to fly gets
// the 32 icons made at creation; later pools start, and every pool grows, by NextPowerOfTwo(amount)
// icons, so nothing is allocated while flights run.
// A flight asked for with an amount of n flies n - 1 icons. Each icon leaves with a stagger of up to
// a tenth of the flight, fans out to a scatter point around the start while the flight follows the
// fast-in curve, and curves into the target as its own progress passes 1 (then it is hidden and
// onOneItemReached fires). A flight lasts 1.1 x duration of the engine's scaled time; when it ends,
// or the overlay hides, its icons are hidden and its run is free again.
// Running runs are kept in index order, so a new run is always found in a gap between them.
// Main thread only; callers ask and do not wait.
#include "engine/math/Vector.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/render/Sprite.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIOnTopPanel.h"
#include "framework/utilities/Int2.h"
#include "game/config/AnimationCurve.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class UIPFlyingItems : public tessmark::UIOnTopPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPFlyingItems";
    static constexpr int kStartItems = 32;
    // Side of one icon in canvas units.
    static constexpr float kItemSide = 72.0f;
    static tessmark::ObjectTemplate MakeTemplate();

    struct FlyingItemInfo {
        engine::RectTransform* Trans = nullptr;
        engine::Image* Image = nullptr;
        engine::Vector2 LerpTarget{};
        float Progress = 0.0f;
    };

    struct ItemTypePool {
        std::vector<FlyingItemInfo> ItemList;
        std::vector<tessmark::Int2> ActiveRanges; // in index order
    };

    // From the map to the map, the map to the interface, the interface to the interface, or
    // between two viewport points (0 to 1 across the screen). maxRadius is a fraction of the
    // overlay's width.
    void AnimateItemsFly(const engine::Transform* from, const engine::Transform* to, const std::shared_ptr<engine::Sprite>& sprite,
                         int amount, float duration, float maxRadius, engine::ReactiveCommand<>* onOneItemReached = nullptr);
    void AnimateItemsFly(const engine::Transform* from, const engine::RectTransform* to, const std::shared_ptr<engine::Sprite>& sprite,
                         int amount, float duration, float maxRadius, engine::ReactiveCommand<>* onOneItemReached = nullptr);
    void AnimateItemsFly(const engine::RectTransform* from, const engine::RectTransform* to, const std::shared_ptr<engine::Sprite>& sprite,
                         int amount, float duration, float maxRadius, engine::ReactiveCommand<>* onOneItemReached = nullptr);
    void AnimateItemsFly(engine::Vector2 startClipPos, engine::Vector2 targetClipPos, const std::shared_ptr<engine::Sprite>& sprite,
                         int amount, float duration, float maxRadius, engine::ReactiveCommand<>* onOneItemReached = nullptr);

    // Where a UI rectangle's centre or a map object sits on the screen, 0 to 1.
    static engine::Vector2 ViewportOf(const engine::RectTransform& rect);
    engine::Vector2 ViewportOf(const engine::Transform& mapObject) const;

    // The pool of a sprite (nullptr before its first flight), for tests and benchmarks.
    const ItemTypePool* PoolOf(const engine::Sprite* sprite) const;
    int RunningFlights() const;
    // Icons made so far, the 32 of creation included.
    int ItemsMade() const { return _itemsMade; }

    AnimationCurve FlightCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Pops in a little over full size, holds, and shrinks as it lands.
    AnimationCurve ScaleCurve = AnimationCurve({{0.0f, 0.5f, 0.0f, 6.0f}, {0.15f, 1.15f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f},
                                                {0.85f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.7f, 0.0f, 0.0f}});

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    struct Flight {
        ItemTypePool* Pool = nullptr;
        tessmark::Int2 Range;
        engine::Vector2 Start{};
        engine::Vector2 Target{};
        float Duration = 1.0f;
        float T = 0.0f;
        engine::ReactiveCommand<>* OnOneItemReached = nullptr;
        bool Running = false;
    };

    FlyingItemInfo MakeItem(const std::shared_ptr<engine::Sprite>& sprite);
    void Grow(ItemTypePool& pool, const std::shared_ptr<engine::Sprite>& sprite, int amount);
    static bool TryReserve(ItemTypePool& pool, int amount, tessmark::Int2& range);
    void StepFlights();
    void Step(Flight& flight, float dt);
    void EndFlight(Flight& flight);

    engine::Handle<engine::Camera> _mainCamera;
    std::vector<FlyingItemInfo> _startItemList;
    bool _startItemsGiven = false;
    std::unordered_map<const engine::Sprite*, ItemTypePool> _itemDictionary;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites; // keeps every pooled sprite alive
    std::vector<Flight> _flights;
    int _itemsMade = 0;
    bool _stepping = false;
};

} // namespace game
