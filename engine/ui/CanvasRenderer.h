#pragma once
// A marker that UI templates carry beside a Canvas; drawing is done by the Canvas itself.
#include "engine/core/Component.h"

namespace engine {

class CanvasRenderer final : public Component {};

} // namespace engine
