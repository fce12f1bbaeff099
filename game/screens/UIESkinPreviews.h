#pragma once
// The small pictures of the skins tab: a city skin's buildings on the current colour scheme's
// ground, a car skin's cars in their colours, and a colour scheme's ground, border and roads under
// the current city skin's buildings. They only hold their images; the skins tab draws them.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/utilities/MBWithLog.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

class UIECitySkinPreview : public tessmark::MBWithLog {
public:
    static UIECitySkinPreview* Create(engine::GameObject* parent, engine::Vector2 size);
    std::vector<engine::Image*> Cities;
    std::vector<engine::Image*> CityBackgrounds;
    engine::Image* State = nullptr;
};

class UIECarSkinPreview : public tessmark::MBWithLog {
public:
    static UIECarSkinPreview* Create(engine::GameObject* parent, engine::Vector2 size);
    std::vector<engine::Image*> Cars;
};

class UIEColorSchemePreview : public tessmark::MBWithLog {
public:
    static UIEColorSchemePreview* Create(engine::GameObject* parent, engine::Vector2 size);
    std::vector<engine::Image*> Cities;
    std::vector<engine::Image*> CityBackgrounds;
    std::vector<engine::Image*> Roads;
    engine::Image* State = nullptr;
    engine::Image* Border = nullptr;
};

} // namespace game
