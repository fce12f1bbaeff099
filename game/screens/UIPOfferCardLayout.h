#pragma once
// The card both offer panels share: a white rounded card under the top bar's right end with the
// bubble's ring and reward icon on the left, the reward text, and a green advert button.
#include "engine/math/Vector.h"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace tessmark {
class PIButton;
}

namespace game {

struct UIPOfferCardParts {
    engine::RectTransform* PosParent = nullptr;
    engine::Image* TimerImage = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text* Label = nullptr;
    tessmark::PIButton* Button = nullptr;
};

class UIPOfferCardLayout {
public:
    // y of the card's top edge from the screen's top, in canvas units.
    static UIPOfferCardParts Build(engine::GameObject& root, float top, std::shared_ptr<engine::Sprite> icon, std::string_view text);
};

} // namespace game
