#include "game/screens/IrisTransition.h"

#include "engine/core/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UITImageWithEmptyCenter.h"
#include "game/screens/ScreenPalette.h"

namespace game {
namespace {
// The ring's texture: 512 pixels across, its band 45 % of the radius wide, so at the filled
// scale the band reaches past every corner of the phone screen and the hole is small.
constexpr int kRingPixels = 512;
constexpr float kBandPixels = kRingPixels * 0.45f;
constexpr int kTiles = 8;
} // namespace

tessmark::ObjectTemplate IrisTransition::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->Stretch();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::CanvasRenderer>();
        root.AddComponent<engine::GraphicRaycaster>();
        // Clear, but it takes the touches while the windows change hands.
        engine::GameObject* blocker = engine::GameObject::Create("InputBlocker", &root);
        blocker->AddComponent<engine::RectTransform>()->Stretch();
        blocker->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());

        engine::GameObject* ring = engine::GameObject::Create("Ring", &root);
        auto* ringRect = ring->AddComponent<engine::RectTransform>();
        ringRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        ringRect->SetPivot({0.5f, 0.5f});
        ringRect->SetSizeDelta({RING_SIDE, RING_SIDE});
        // In tiles: at its full scale the ring is several screens across, and a few quads of a
        // screen or less each draw cleanly where one huge quad would not.
        const std::shared_ptr<engine::Texture> texture = engine::ShapeSprites::Ring(kRingPixels, kBandPixels)->GetTexture();
        const float tile = static_cast<float>(kRingPixels) / kTiles;
        for (int row = 0; row < kTiles; ++row) {
            for (int column = 0; column < kTiles; ++column) {
                engine::GameObject* piece = engine::GameObject::Create("RingTile", ring);
                auto* rect = piece->AddComponent<engine::RectTransform>();
                const float n = static_cast<float>(kTiles);
                rect->SetAnchors({column / n, row / n}, {(column + 1) / n, (row + 1) / n});
                // A pixel of overlap each way, so no seam shows between tiles.
                rect->SetOffsetMin({-1.0f, -1.0f});
                rect->SetOffsetMax({1.0f, 1.0f});
                auto* image = piece->AddComponent<engine::Image>();
                // Sprite rows count down from the texture's top; tile rows up from the bottom.
                image->SetSprite(std::make_shared<engine::Sprite>(
                    texture, engine::Rect(column * tile, (kTiles - 1 - row) * tile, tile, tile)));
                image->SetColor(ScreenPalette::Background());
            }
        }

        engine::GameObject* cover = engine::GameObject::Create("Cover", &root);
        cover->AddComponent<engine::RectTransform>()->Stretch();
        cover->AddComponent<engine::Image>()->SetColor(ScreenPalette::Background());
        root.AddComponent<tessmark::UITImageWithEmptyCenter>()->Setup(ringRect, cover, 0.0f, FILLED_SCALE, ONE_WAY_SECONDS,
                                                                      HIDDEN_SECONDS);
    };
    return result;
}

} // namespace game
