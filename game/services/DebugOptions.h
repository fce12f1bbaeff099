#pragma once
// The developer options the debug panel lists: a reset of every stored value, the ads switch and the
// mediation debugger, editors for the
// current continent's level, keys and money and for the crystals, and shortcuts that give money,
// upgrade the open cities and reveal the continents button. One object of the main scene holds
// them; it registers them with the panel at creation, and starts the panel when the development
// configuration enables it. Every option works on live state through the registered managers:
// a read gives 0 ("0" for money) and a write does nothing while the manager it needs is missing.
// The editors write the record directly; the economy takes the values over on the next frame and
// the record is stored with the next continent save.
#include "engine/core/Component.h"
#include "platform/debugpanel/DebugPanel.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class DebugOptions : public engine::Component {
public:
    // Half the largest double: a sum with any income still fits.
    static constexpr double kMaxMoney = 8.988465674311579e307;
    static constexpr int kMaxKeys = 99;
    // Money up to this reads as a whole number, above it as five digits and a power of ten.
    static constexpr double kPlainMoneyLimit = 100000.0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The options as the panel gets them (tests read labels, categories, sorts and steps).
    static std::vector<platform::DebugOption> Options();

    static bool AdsEnabled();
    static void SetAdsEnabled(bool enabled);
    static void ShowMediationDebugger();
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int CurrentKeys();
    static void SetCurrentKeys(int keys);
    static std::string CurrentMoney();
    static void SetCurrentMoney(std::string_view text);
    static int CurrentCrystals();
    static void SetCurrentCrystals(int crystals);
    static void ResetPlayerData();
    static void SetMaxMoney();
    static void UpgradeAllOpenCitiesToMax();
    static void ShowContinentButton();

    // "0" format up to kPlainMoneyLimit, "00000E+0" above.
    static std::string FormatMoney(double money);

private:
    int _containerId = 0;
};

} // namespace game
