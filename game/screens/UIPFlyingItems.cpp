/*
 * Turns a request for a flight into a reserved run of pooled icons and moves these icons each
 * frame until the flight ends. The overloads that take objects reduce both ends to viewport points
 * and pass them to the last overload, which finds or grows the sprite's pool, reserves a run and
 * fills a Flight slot. From then on the per-frame subscription made in OnShowBegin drives
 * StepFlights and Step. A flight ends through EndFlight, either when its time is up or when the
 * overlay hides. The pools' ActiveRanges and the Flight slots must agree: a running flight owns
 * exactly one entry there.
 */
#include "game/screens/UIPFlyingItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/Curves.h"
#include "game/screens/ScreenLayout.h"
#include "game/world/MCamera.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// An icon whose progress passed 1 gets this added, so it never arrives twice.
constexpr float kArrivedMark = 1337.0f;
// A flight runs a tenth longer than its duration, for the staggered icons.
constexpr float kFlightEnd = 1.1f;

// Doubles from 1 until the value is reached: 5 gives 8, 8 stays 8, and 0 or less gives 1. The stop
// at 1 << 30 keeps the shift from overflowing an int.
int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value && power < (1 << 30)) power <<= 1;
    return power;
}

engine::Vector2 RandomInsideUnitCircle() {
    // Rejection keeps the points uniform over the disc.
    for (;;) {
        // The square has an area of 4 and the disc one of pi, so about 79% of the tries are
        // accepted and the loop ends after 1.3 tries on average.
        const engine::Vector2 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

engine::Vector3 ScaleOf(float factor) { return {factor, factor, 1.0f}; }

// Does not clamp t; Step clamps its factors before it calls this.
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a + (b - a) * t; }

} // namespace

tessmark::ObjectTemplate UIPFlyingItems::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        root.AddComponent<UIPFlyingItems>();
    };
    return result;
}

engine::Task<void> UIPFlyingItems::OnCreation() {
    engine::Handle<UIPFlyingItems> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    if (!self) co_return;
    // Without a camera the handle stays empty, and ViewportOf places map objects at the middle of
    // the screen.
    if (camera != nullptr) _mainCamera = camera->MainCamera();
    _startItemList.reserve(kStartItems);
    // These icons have no sprite yet; the first pool that takes them over sets it.
    for (int i = 0; i < kStartItems; ++i) _startItemList.push_back(MakeItem(nullptr));
    _flights.reserve(32);
}

UIPFlyingItems::FlyingItemInfo UIPFlyingItems::MakeItem(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject* object = engine::GameObject::Create("FlyingItem", GetGameObject());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Placed from the overlay's lower-left corner.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({kItemSide, kItemSide});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(engine::Color::White());
    // Icons pass over buttons, so they must not catch presses.
    image->RaycastTarget = false;
    image->SetSprite(sprite);
    // Stays hidden until a flight borrows the icon.
    image->SetEnabled(false);
    ++_itemsMade;
    return FlyingItemInfo{rect, image, {}, 0.0f};
}

// Adds at least one icon, so the loop that grows until a run fits makes progress on each pass.
// Flights refer to icons by pool and index, not by address, so ItemList may move its storage here
// while some are running.
void UIPFlyingItems::Grow(ItemTypePool& pool, const std::shared_ptr<engine::Sprite>& sprite, int amount) {
    const int add = NextPowerOfTwo(std::max(amount, 1));
    pool.ItemList.reserve(pool.ItemList.size() + static_cast<size_t>(add));
    for (int i = 0; i < add; ++i) pool.ItemList.push_back(MakeItem(sprite));
}

// Takes the first gap with room for amount icons, though the run covers one fewer. With runs [0,
// 4) and [9, 12) and an amount of 5, the gap before the first run is 0 wide and the next is 9 - 4
// = 5, so the new run is [4, 8) and goes in at index 1. An amount of 1 or less gives an empty run.
// On failure neither the pool nor range is changed.
bool UIPFlyingItems::TryReserve(ItemTypePool& pool, int amount, tessmark::Int2& range) {
    const int flying = std::max(amount - 1, 0);
    // The gaps between the running runs, in index order, then the room after the last one.
    int gapStart = 0;
    size_t insertAt = 0;
    for (; insertAt < pool.ActiveRanges.size(); ++insertAt) {
        const tessmark::Int2 running = pool.ActiveRanges[insertAt];
        if (running.x - gapStart >= amount) break;
        gapStart = running.y;
    }
    if (insertAt == pool.ActiveRanges.size() && static_cast<int>(pool.ItemList.size()) - gapStart < amount) return false;
    range = {gapStart, gapStart + flying};
    pool.ActiveRanges.insert(pool.ActiveRanges.begin() + static_cast<std::ptrdiff_t>(insertAt), range);
    return true;
}

engine::Vector2 UIPFlyingItems::ViewportOf(const engine::RectTransform& rect) {
    const engine::Rect screen = rect.GetScreenRect();
    // A screen size of 0 is raised to 1 so that the division stays defined.
    const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::Height(), 1));
    return {(screen.x + screen.width * 0.5f) / width, (screen.y + screen.height * 0.5f) / height};
}

engine::Vector2 UIPFlyingItems::ViewportOf(const engine::Transform& mapObject) const {
    const engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) return {0.5f, 0.5f};
    const engine::Vector3 viewport = camera->WorldToViewportPoint(mapObject.GetPosition());
    return {viewport.x, viewport.y};
}

void UIPFlyingItems::AnimateItemsFly(const engine::Transform* from, const engine::Transform* to,
                                     const std::shared_ptr<engine::Sprite>& sprite, int amount, float duration, float maxRadius,
                                     engine::ReactiveCommand<>* onOneItemReached) {
    // With an end missing there is no flight, and onOneItemReached does not fire. Both points are
    // read once, here, so a flight does not follow an object that moves later.
    if (from == nullptr || to == nullptr) return;
    AnimateItemsFly(ViewportOf(*from), ViewportOf(*to), sprite, amount, duration, maxRadius, onOneItemReached);
}

void UIPFlyingItems::AnimateItemsFly(const engine::Transform* from, const engine::RectTransform* to,
                                     const std::shared_ptr<engine::Sprite>& sprite, int amount, float duration, float maxRadius,
                                     engine::ReactiveCommand<>* onOneItemReached) {
    if (from == nullptr || to == nullptr) return;
    AnimateItemsFly(ViewportOf(*from), ViewportOf(*to), sprite, amount, duration, maxRadius, onOneItemReached);
}

void UIPFlyingItems::AnimateItemsFly(const engine::RectTransform* from, const engine::RectTransform* to,
                                     const std::shared_ptr<engine::Sprite>& sprite, int amount, float duration, float maxRadius,
                                     engine::ReactiveCommand<>* onOneItemReached) {
    if (from == nullptr || to == nullptr) return;
    AnimateItemsFly(ViewportOf(*from), ViewportOf(*to), sprite, amount, duration, maxRadius, onOneItemReached);
}

void UIPFlyingItems::AnimateItemsFly(engine::Vector2 startClipPos, engine::Vector2 targetClipPos,
                                     const std::shared_ptr<engine::Sprite>& sprite, int amount, float duration, float maxRadius,
                                     engine::ReactiveCommand<>* onOneItemReached) {
    if (!sprite) return;
    // Flights advance only through the subscription made when the overlay is shown, so a closed
    // overlay is opened first.
    if (!IsOpen.Value()) tessmark::TaskExtension::RunParallel(Show(true));
    GetGameObject()->SetSiblingIndex(static_cast<size_t>(-1));

    // The sprite's pool: the icons of creation for the first sprite, a new power of two otherwise.
    auto found = _itemDictionary.find(sprite.get());
    if (found == _itemDictionary.end()) {
        // The dictionary's key is a bare address. Holding the sprite keeps that address from being
        // reused by another sprite, which would then find the wrong pool.
        _sprites.push_back(sprite);
        // An unordered_map keeps its elements in place when others are added, so this reference
        // and the Pool pointers held by flights stay valid.
        ItemTypePool& pool = _itemDictionary[sprite.get()];
        pool.ActiveRanges.reserve(8);
        // Before OnCreation has filled the list, a sprite gets icons of its own and the flag stays
        // false, so the prepared icons wait for a later sprite.
        if (!_startItemsGiven && !_startItemList.empty()) {
            _startItemsGiven = true;
            for (FlyingItemInfo& item : _startItemList) item.Image->SetSprite(sprite);
            pool.ItemList = std::move(_startItemList);
            _startItemList = {};
            // The 32 of creation are checked like any pool: a bigger first flight grows it.
            if (static_cast<int>(pool.ItemList.size()) < amount) Grow(pool, sprite, amount);
        } else {
            Grow(pool, sprite, amount);
        }
        found = _itemDictionary.find(sprite.get());
    } else {
        // This counts the free icons in total, but they can be split up. In a pool of 8 with a run
        // [3, 6), an amount of 5 passes with 5 free, yet the gaps are 3 and 2 wide. TryReserve
        // then fails, the loop below grows the pool to 16, and the run becomes [6, 10).
        int busy = 0;
        for (const tessmark::Int2& running : found->second.ActiveRanges) busy += running.y - running.x;
        if (static_cast<int>(found->second.ItemList.size()) - busy < amount) Grow(found->second, sprite, amount);
    }
    ItemTypePool& pool = found->second;
    tessmark::Int2 range;
    while (!TryReserve(pool, amount, range)) Grow(pool, sprite, amount);

    // Viewport to overlay units.
    const engine::Rect overlay = GetGameObject()->GetComponent<engine::RectTransform>()->GetRect();
    Flight* flight = nullptr;
    // Slots of ended flights are reused, so the list grows only when all of them are running.
    for (Flight& slot : _flights)
        if (!slot.Running) {
            flight = &slot;
            break;
        }
    if (flight == nullptr) flight = &_flights.emplace_back();
    flight->Pool = &pool;
    flight->Range = range;
    // Icons are anchored to the lower-left corner, so a viewport point times the overlay's size is
    // their anchored position: 0.5 on a width of 1080 gives 540.
    flight->Start = {startClipPos.x * overlay.width, startClipPos.y * overlay.height};
    flight->Target = {targetClipPos.x * overlay.width, targetClipPos.y * overlay.height};
    // Step divides by the duration, so zero and negative values are replaced.
    flight->Duration = duration > 0.0f ? duration : 0.0001f;
    flight->T = 0.0f;
    // A bare pointer that Step uses until the flight ends; the command has to live that long.
    flight->OnOneItemReached = onOneItemReached;
    flight->Running = true;
    // The width scales both axes, which keeps the scatter area round.
    const float radius = maxRadius * overlay.width;
    for (int i = range.x; i < range.y; ++i) {
        FlyingItemInfo& item = pool.ItemList[static_cast<size_t>(i)];
        // A start below 0 delays the icon: one at -0.04 arrives when the flight's T passes 1.04.
        // The largest delay, 0.1, is why flights run to kFlightEnd.
        item.Progress = -0.1f * engine::Random::Value();
        item.LerpTarget = flight->Start + RandomInsideUnitCircle() * radius;
        item.Trans->SetAnchoredPosition(flight->Start);
        item.Trans->GetTransform()->SetLocalScale(ScaleOf(ScaleCurve.Evaluate(item.Progress)));
        item.Image->SetEnabled(true);
    }
}

void UIPFlyingItems::OnShowBegin() {
    ShowtimeDisposables().Add(engine::Observable<>::EveryUpdate().Subscribe([this](int64_t) { StepFlights(); }));
}

void UIPFlyingItems::OnHideBegin() {
    // The flights belong to the overlay's show: hiding it ends them all.
    for (Flight& flight : _flights)
        if (flight.Running) EndFlight(flight);
}

void UIPFlyingItems::StepFlights() {
    const float dt = engine::Time::DeltaTime();
    for (Flight& flight : _flights) {
        if (!flight.Running) continue;
        // Checked before stepping, so a flight is closed on the frame after its T got to the end.
        if (flight.T >= kFlightEnd) {
            EndFlight(flight);
            continue;
        }
        Step(flight, dt);
    }
}

void UIPFlyingItems::Step(Flight& flight, float dt) {
    // The share of the flight covered by this frame: 0.016 s of a 0.8 s flight is 0.02.
    const float advance = dt / flight.Duration;
    flight.T += advance;
    const AnimationCurve* fastIn = Curves::FastIn();
    // Linear when the curve is missing. The clamp matters because T runs on past 1.
    const float s = engine::Mathf::Clamp01(fastIn != nullptr ? fastIn->Evaluate(flight.T) : flight.T);
    for (int i = flight.Range.x; i < flight.Range.y; ++i) {
        FlyingItemInfo& item = flight.Pool->ItemList[static_cast<size_t>(i)];
        const float p = item.Progress + advance;
        item.Progress = p;
        if (p > 1.0f && p < kArrivedMark) {
            // An icon at 1.02 is set to 1338.02 and so falls under the skip below on later frames.
            item.Progress = p + kArrivedMark;
            item.Image->SetEnabled(false);
            if (flight.OnOneItemReached != nullptr) flight.OnOneItemReached->Execute();
            continue;
        }
        if (p >= kArrivedMark) continue;
        const float a = engine::Mathf::Clamp01(FlightCurve.Evaluate(p));
        // The icon first follows the fan-out and is handed over to the path to the target as a
        // grows. On one axis, with start 0, scatter point 100, target 1000, s 0.8 and a 0.5,
        // scatter is 80, path is 550 and the icon stands at 315. At a = 1 it is exactly on the
        // target.
        const engine::Vector2 scatter = Lerp(flight.Start, item.LerpTarget, s);
        const engine::Vector2 path = Lerp(item.LerpTarget, flight.Target, a);
        item.Trans->SetAnchoredPosition(Lerp(scatter, path, a));
        item.Trans->GetTransform()->SetLocalScale(ScaleOf(ScaleCurve.Evaluate(item.Progress)));
    }
}

// Hides the run's icons, frees the run and returns the slot. Icons that had not arrived do not
// fire the command.
void UIPFlyingItems::EndFlight(Flight& flight) {
    // An icon still in the air (a hide mid-flight) must not stay on screen once its run is free.
    for (int i = flight.Range.x; i < flight.Range.y; ++i) flight.Pool->ItemList[static_cast<size_t>(i)].Image->SetEnabled(false);
    auto& ranges = flight.Pool->ActiveRanges;
    const auto at = std::find(ranges.begin(), ranges.end(), flight.Range);
    if (at != ranges.end()) ranges.erase(at);
    flight.Running = false;
    flight.Pool = nullptr;
    flight.OnOneItemReached = nullptr;
}

// Looks up without inserting, so asking about an unknown sprite creates no pool.
const UIPFlyingItems::ItemTypePool* UIPFlyingItems::PoolOf(const engine::Sprite* sprite) const {
    const auto found = _itemDictionary.find(sprite);
    return found != _itemDictionary.end() ? &found->second : nullptr;
}

int UIPFlyingItems::RunningFlights() const {
    int running = 0;
    // Ended flights keep their slot, so the size of the list is not the answer.
    for (const Flight& flight : _flights) running += flight.Running ? 1 : 0;
    return running;
}

} // namespace game
