#pragma once
// The component on the attribution SDK's scene object: the object waits inactive in the scene and
// the SDK starts when the analytics manager activates it.
#include "framework/utilities/MBWithLog.h"

namespace game {

class AppsFlyerObject : public tessmark::MBWithLog {
public:
    void OnEnable() override;
};

} // namespace game
