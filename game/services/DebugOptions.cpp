/*
 * Backs the debug panel's list with static functions. Awake hands the panel the list built by
 * Options, and from then on the panel reads and writes through the functions in it, not through
 * this object. The getters and setters look their manager up anew at each call, so they hold no
 * pointer that could go stale. The reset, money and continents-button actions wait for MData
 * through WithData instead, so an early press takes effect late rather than being dropped.
 */
#include "game/services/DebugOptions.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/map/CCity.h"
#include "game/save/MData.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

constexpr int kUpgradedCityGrade = 3;

platform::DebugOption Action(std::string name, std::string label, std::string category, int sort, std::function<void()> invoke) {
    platform::DebugOption option;
    option.Type = platform::DebugOption::Kind::Action;
    option.Name = std::move(name);
    option.Label = std::move(label);
    option.Category = std::move(category);
    option.Sort = sort;
    option.Invoke = std::move(invoke);
    return option;
}

platform::DebugOption IntProperty(std::string name, int sort, std::function<int()> get, std::function<void(int)> set) {
    platform::DebugOption option;
    option.Type = platform::DebugOption::Kind::Int;
    option.Name = std::move(name);
    option.Category = "Gameplay Options";
    option.Sort = sort;
    option.Step = 1;
    option.GetInt = std::move(get);
    option.SetInt = std::move(set);
    return option;
}

// Null in two cases: MData is not registered, or it holds no continent record. The pointer is
// borrowed from MData's smart pointer, so use it at once and do not keep it.
ContinentSaveData* Record() {
    MData* data = tessmark::Managers::Resolve<MData>();
    return data != nullptr ? data->CCData.get() : nullptr;
}

// Runs change once MData is there (at once when it is registered).
void WithData(std::function<void(MData&)> change) {
    // The change travels as a parameter because a coroutine keeps its parameters in its own frame.
    // A capture would stay in the temporary lambda object, which is gone by the time a wait for
    // MData ends.
    [](std::function<void(MData&)> apply) -> engine::Task<void> {
        MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
        if (data != nullptr) apply(*data);
    }(std::move(change)).Forget();
}

} // namespace

// The list is registered whether or not the panel is started later; OnDestroy needs the id to take
// it out again.
void DebugOptions::Awake() { _containerId = platform::DebugPanel::AddContainer("DebugOptions", Options()); }

void DebugOptions::OnEnable() {
    [](engine::Handle<DebugOptions> self) -> engine::Task<void> {
        MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
        // The component can be destroyed during the wait, so the handle is tested first. A missing
        // configuration or development section counts as a panel that is switched off.
        if (!self || config == nullptr || config->Dev() == nullptr || !config->Dev()->EnableDevPanel) co_return;
        platform::DebugPanel::Start();
    }(engine::Handle<DebugOptions>(this)).Forget();
}

void DebugOptions::OnDestroy() {
    platform::DebugPanel::RemoveContainer(_containerId);
    platform::DebugPanel::Stop();
}

std::vector<platform::DebugOption> DebugOptions::Options() {
    std::vector<platform::DebugOption> options;
    options.push_back(Action("ResetPlayerData", "Reset player data (need to restart app after)", "App Options", -1, &ResetPlayerData));
    platform::DebugOption ads;
    ads.Type = platform::DebugOption::Kind::Bool;
    ads.Name = "AdsEnabled";
    ads.Label = "Ads enabled";
    ads.Category = "App Options";
    ads.Sort = 0;
    ads.GetBool = &AdsEnabled;
    ads.SetBool = &SetAdsEnabled;
    options.push_back(std::move(ads));
    options.push_back(IntProperty("CurrentLevel", 11, &CurrentLevel, &SetCurrentLevel));
    options.push_back(IntProperty("CurrentKeys", 11, &CurrentKeys, &SetCurrentKeys));
    platform::DebugOption money;
    money.Type = platform::DebugOption::Kind::Text;
    money.Name = "CurrentMoney";
    money.Category = "Gameplay Options";
    money.Sort = 12;
    money.GetText = &CurrentMoney;
    money.SetText = [](const std::string& text) { SetCurrentMoney(text); };
    options.push_back(std::move(money));
    options.push_back(IntProperty("CurrentCrystals", 16, &CurrentCrystals, &SetCurrentCrystals));
    options.push_back(Action("SetMaxMoney", "Give infinite money", "Gameplay Options", 21, &SetMaxMoney));
    options.push_back(Action("UpgradeAllOpenCitiesToMax", "Upgrade All Opened Cities To Max", "Gameplay Options", 22, &UpgradeAllOpenCitiesToMax));
    options.push_back(Action("ShowContinentButton", "Show continent button", "Gameplay Options", 22, &ShowContinentButton));
    options.push_back(Action("ShowMediationDebugger", "Show mediation debugger", "", 50, &ShowMediationDebugger));
    return options;
}

bool DebugOptions::AdsEnabled() {
    const MAds* ads = tessmark::Managers::Resolve<MAds>();
    return ads != nullptr && ads->AdsEnabled();
}

void DebugOptions::SetAdsEnabled(bool enabled) {
    MAds* ads = tessmark::Managers::Resolve<MAds>();
    if (ads == nullptr) return;
    if (enabled)
        ads->EnableAds(); // stays off after no-ads or under the development switch
    else
        ads->DisableAds();
}

void DebugOptions::ShowMediationDebugger() { platform::AdMediationSdk::ShowMediationDebugger(); }

int DebugOptions::CurrentLevel() {
    const ContinentSaveData* record = Record();
    return record != nullptr ? record->Level : 0;
}

void DebugOptions::SetCurrentLevel(int level) {
    if (ContinentSaveData* record = Record()) record->Level = level;
}

int DebugOptions::CurrentKeys() {
    const ContinentSaveData* record = Record();
    return record != nullptr ? record->Keys : 0;
}

void DebugOptions::SetCurrentKeys(int keys) {
    if (ContinentSaveData* record = Record()) record->Keys = keys;
}

// Above the limit the number is cut to five digits: 1234567 has a log10 of about 6.09, so the
// exponent is 6 - 4 = 2, the mantissa rounds from 12345.67 to 12346 and the text is "12346E+2".
// SetCurrentMoney can read that form back, as 1234600.
std::string DebugOptions::FormatMoney(double money) {
    // The negated test also sends NaN this way; it would fail a plain comparison below and must
    // not reach the cast to int. Exactly 100000 still reads as a whole number.
    if (!(money > kPlainMoneyLimit)) return fmt::format("{:.0f}", std::round(money));
    int exponent = static_cast<int>(std::floor(std::log10(money))) - 4;
    double mantissa = std::round(money / std::pow(10.0, exponent));
    // Rounding can carry into a sixth digit: 999999.6 gives exponent 1 and a mantissa of 99999.96,
    // which rounds to 100000. Dividing by ten and raising the exponent turns it into "10000E+2".
    if (mantissa >= 100000.0) {
        mantissa = std::round(mantissa / 10.0);
        ++exponent;
    }
    return fmt::format("{:05.0f}E+{}", mantissa, exponent);
}

std::string DebugOptions::CurrentMoney() {
    const ContinentSaveData* record = Record();
    return record != nullptr ? FormatMoney(record->Money) : "0";
}

void DebugOptions::SetCurrentMoney(std::string_view text) {
    ContinentSaveData* record = Record();
    if (record == nullptr) return;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0.0;
    // from_chars skips no leading blanks, hence the trimming above, and accepts no leading plus
    // sign. "2.5e6" gives 2500000, while "12abc" stops at the "a", so the end test fails and the
    // money becomes 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Not a number, trailing text, infinity or NaN, or nothing above 0: no money.
    const bool parsed = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    record->Money = parsed && value > 0.0 ? value : 0.0;
}

// Crystals belong to MData itself, not to the continent record, so they can be read and set even
// when Record gives null.
int DebugOptions::CurrentCrystals() {
    const MData* data = tessmark::Managers::Resolve<MData>();
    return data != nullptr ? data->Crystals.Value() : 0;
}

void DebugOptions::SetCurrentCrystals(int crystals) {
    if (MData* data = tessmark::Managers::Resolve<MData>()) data->Crystals.SetValue(crystals);
}

void DebugOptions::ResetPlayerData() {
    WithData([](MData& data) {
        // The reset comes before the request to quit, so the data is already cleared when the game
        // begins to close.
        data.ResetAllData();
        engine::Application::Quit();
    });
}

void DebugOptions::SetMaxMoney() {
    WithData([](MData& data) {
        // Having MData does not mean having a continent record; without one neither keys nor money
        // are given.
        if (data.CCData == nullptr) return;
        data.CCData->Keys = kMaxKeys;
        data.CCData->Money = kMaxMoney;
    });
}

void DebugOptions::UpgradeAllOpenCitiesToMax() {
    // A grade above 0 marks a city as open. A city of grade 1 goes straight to 3, while one of
    // grade 0 stays closed.
    for (CCity* city : engine::FindObjectsOfType<CCity>())
        if (city->Grade.Value() > 0) city->Grade.SetValue(kUpgradedCityGrade);
}

void DebugOptions::ShowContinentButton() {
    WithData([](MData& data) { data.TotalLevelsGained.SetValue(999); });
}

} // namespace game
