/*
 * Builds the image trees of three skin previews and records the images in public fields for the
 * owner to colour and fill. Each Create places a rect at the parent's top centre, 12 units down,
 * adds the component to it and then adds the pictures. The city and colour scheme previews share
 * AddCities, so their buildings have the same layout.
 */
#include "game/screens/UIESkinPreviews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"

namespace game {
namespace {

constexpr int kCities = 3;

engine::Image* Round(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size, float radius) {
    return ScreenLayout::Fill(ScreenLayout::Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size), engine::Color::White(), radius);
}

// Three buildings on their round backgrounds, side by side.
void AddCities(engine::GameObject* root, engine::Vector2 size, std::vector<engine::Image*>& cities,
               std::vector<engine::Image*>& backgrounds) {
    // With a width of 320 the step is 100: centres at -100, 0 and 100, backgrounds 90 wide with
    // radius 45, which makes them circles, and icons 80 wide. The middle city sits 14 up, the
    // outer two 10 down. Index k means the same city in both lists.
    const float step = size.x / 3.2f;
    for (int k = 0; k < kCities; ++k) {
        const engine::Vector2 at{(static_cast<float>(k) - 1.0f) * step, k == 1 ? 14.0f : -10.0f};
        backgrounds.push_back(Round(root, "CityBackground", at, {step * 0.9f, step * 0.9f}, step * 0.45f));
        cities.push_back(ScreenLayout::Icon(root, "City", {0.5f, 0.5f}, at, step * 0.8f, nullptr));
    }
}

} // namespace

UIECitySkinPreview* UIECitySkinPreview::Create(engine::GameObject* parent, engine::Vector2 size) {
    engine::RectTransform* rect = ScreenLayout::Rect(parent, "CitySkinPreview", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, size);
    auto* preview = rect->GetGameObject()->AddComponent<UIECitySkinPreview>();
    preview->State = ScreenLayout::Fill(ScreenLayout::Stretch(rect->GetGameObject(), "State"), engine::Color::White(), 16.0f);
    AddCities(rect->GetGameObject(), size, preview->Cities, preview->CityBackgrounds);
    return preview;
}

UIECarSkinPreview* UIECarSkinPreview::Create(engine::GameObject* parent, engine::Vector2 size) {
    engine::RectTransform* rect = ScreenLayout::Rect(parent, "CarSkinPreview", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, size);
    auto* preview = rect->GetGameObject()->AddComponent<UIECarSkinPreview>();
    ScreenLayout::Fill(ScreenLayout::Stretch(rect->GetGameObject(), "Road"), engine::Color::FromBytes(120, 128, 140), 16.0f);
    for (int k = 0; k < 3; ++k) {
        // The cars form a falling diagonal: the left one is 18 up, the middle one centred, the
        // right one 18 down.
        const engine::Vector2 at{(static_cast<float>(k) - 1.0f) * size.x / 3.2f, (static_cast<float>(k) - 1.0f) * -18.0f};
        preview->Cars.push_back(ScreenLayout::Icon(rect->GetGameObject(), "Car", {0.5f, 0.5f}, at, size.x / 3.6f, nullptr));
    }
    return preview;
}

UIEColorSchemePreview* UIEColorSchemePreview::Create(engine::GameObject* parent, engine::Vector2 size) {
    engine::RectTransform* rect = ScreenLayout::Rect(parent, "ColorSchemePreview", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, size);
    auto* preview = rect->GetGameObject()->AddComponent<UIEColorSchemePreview>();
    preview->Border = ScreenLayout::Fill(ScreenLayout::Stretch(rect->GetGameObject(), "Border"), engine::Color::White(), 16.0f);
    engine::RectTransform* state = ScreenLayout::Stretch(rect->GetGameObject(), "State");
    // The inset of 6 on each side leaves a ring of Border visible around the ground.
    state->SetOffsetMin({6.0f, 6.0f});
    state->SetOffsetMax({-6.0f, -6.0f});
    preview->State = ScreenLayout::Fill(state, engine::Color::White(), 12.0f);
    // The two road pieces meet at the centre: with a width of 320 they are 100 long, centred at
    // -50 and 50, and together span -100 to 100.
    preview->Roads.push_back(Round(rect->GetGameObject(), "Road", {-size.x / 6.4f, 2.0f}, {size.x / 3.2f, 10.0f}, 5.0f));
    preview->Roads.push_back(Round(rect->GetGameObject(), "Road", {size.x / 6.4f, 2.0f}, {size.x / 3.2f, 10.0f}, 5.0f));
    AddCities(rect->GetGameObject(), size, preview->Cities, preview->CityBackgrounds);
    return preview;
}

} // namespace game
