/*
 * Turns the JSON files of one folder into gift objects, kept by name in a single static state. A
 * lookup passes through EnsureLoaded, which runs Load at the first need; Load hands each file's
 * text to Read, which picks the class by Kind and has ReadKind fill the fields. Callers asking for
 * the same name share one object. Load and Clear also empty the set of names already logged, so a
 * missing name is reported anew after either. CheckConfigNames walks the configuration through Has
 * and counts the references that lead nowhere.
 */
#include "game/progression/GiftCatalogue.h"

#include "engine/core/Log.h"
#include "engine/prefs/JsonSerializer.h"
#include "game/config/ConfigAssets.h"
#include "game/progression/BoosterGift.h"
#include "game/progression/CrystalsGift.h"
#include "game/progression/ExperienceGift.h"
#include "game/progression/KeysGift.h"
#include "game/progression/MoneyGift.h"
#include "game/progression/SkinGift.h"
#include "game/progression/SpeedUpGift.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"GiftCatalogue"};

// Loaded means a load was tried, not that it succeeded. The transparent std::less<> lets Gifts be
// searched with a string_view without building a string.
struct State {
    bool Loaded = false;
    std::map<std::string, std::shared_ptr<GiftBase>, std::less<>> Gifts;
    std::set<std::string, std::less<>> Logged;
};

State& Catalogue() {
    static State state;
    return state;
}

// Starts from a default-constructed T and reads over it, so a bad field costs only that field: the
// errors are logged and the gift is still returned, never nullptr.
template <class T>
std::shared_ptr<GiftBase> ReadKind(std::string_view text, const std::string& fileName) {
    auto gift = std::make_shared<T>();
    const engine::JsonResult result = engine::JsonSerializer::FromJson(text, *gift);
    for (const std::string& error : result.Errors)
        engine::Log::Error(kLog, fileName + ": " + error + " (the default stays)");
    return gift;
}

void EnsureLoaded() {
    State& state = Catalogue();
    if (state.Loaded) return;
    // Stays set even when Load fails, so an unreadable folder is tried and logged once and not at
    // every lookup; Clear allows another try.
    state.Loaded = true;
    GiftCatalogue::Load(ConfigAssets::AssetsFolder() / GiftCatalogue::kFolder);
}

} // namespace

std::shared_ptr<GiftBase> GiftCatalogue::Read(std::string_view text, const std::string& fileName, const std::string& name) {
    // The false turns exceptions off: text that does not parse comes back as a discarded value,
    // tested next. This parse serves only to find Kind; ReadKind reads the text again for the
    // fields.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(kLog, fileName + ": not a JSON object; the gift is left out");
        return nullptr;
    }
    const auto kind = json.find("Kind");
    if (kind == json.end() || !kind->is_string()) {
        engine::Log::Error(kLog, fileName + ": Kind: missing or not a string; the gift is left out");
        return nullptr;
    }
    const std::string kindName = kind->get<std::string>();
    std::shared_ptr<GiftBase> gift;
    // A new gift class needs a branch here, and the string must match the file's Kind exactly,
    // including case.
    if (kindName == "MoneyGift") gift = ReadKind<MoneyGift>(text, fileName);
    else if (kindName == "ExperienceGift") gift = ReadKind<ExperienceGift>(text, fileName);
    else if (kindName == "CrystalsGift") gift = ReadKind<CrystalsGift>(text, fileName);
    else if (kindName == "BoosterGift") gift = ReadKind<BoosterGift>(text, fileName);
    else if (kindName == "SkinGift") gift = ReadKind<SkinGift>(text, fileName);
    else if (kindName == "SpeedUpGift") gift = ReadKind<SpeedUpGift>(text, fileName);
    else if (kindName == "KeysGift") gift = ReadKind<KeysGift>(text, fileName);
    else {
        engine::Log::Error(kLog, fileName + ": Kind: \"" + kindName + "\" is no gift kind; the gift is left out");
        return nullptr;
    }
    // The name comes from the caller, not from the JSON. Load passes the file name without its
    // extension, so "GiftMoneySmall.json" gives "GiftMoneySmall", the same text used as the map's
    // key.
    gift->SetName(name);
    return gift;
}

bool GiftCatalogue::Load(const std::filesystem::path& folder) {
    State& state = Catalogue();
    state.Loaded = true;
    // Emptied before the folder is opened, so a failed load leaves no gifts rather than the
    // earlier ones. Pointers handed out before stay valid, as their holders share ownership.
    state.Gifts.clear();
    state.Logged.clear();
    std::error_code ec;
    // The error_code overload reports a missing folder through ec instead of throwing.
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        engine::Log::Error(kLog, folder.string() + " cannot be read (" + ec.message() + "); there are no gifts");
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : it)
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the files load, and their errors appear, in
    // the same order on each run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::string text;
        // A file that cannot be read or made into a gift is skipped, and Load still answers true:
        // the result speaks for the folder, not for its files.
        if (!ConfigAssets::ReadText(file, text)) continue;
        const std::string name = file.stem().string();
        if (auto gift = Read(text, file.filename().string(), name)) state.Gifts.emplace(name, std::move(gift));
    }
    return true;
}

std::shared_ptr<GiftBase> GiftCatalogue::Get(std::string_view name) {
    EnsureLoaded();
    State& state = Catalogue();
    if (auto it = state.Gifts.find(name); it != state.Gifts.end()) return it->second;
    // The insertion succeeds only the first time a name is missed, which limits the log to one
    // line per name. An empty name gives nullptr silently.
    if (!name.empty() && state.Logged.emplace(name).second)
        engine::Log::Error(kLog, "gift \"" + std::string(name) + "\" does not exist (no " + kFolder + "/" +
                                     std::string(name) + ".json)");
    return nullptr;
}

// Unlike Get, logs nothing for a missing name, so CheckConfigNames can write its own message with
// the file and field.
bool GiftCatalogue::Has(std::string_view name) {
    EnsureLoaded();
    const State& state = Catalogue();
    return state.Gifts.find(name) != state.Gifts.end();
}

std::vector<std::string> GiftCatalogue::Names() {
    EnsureLoaded();
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, gift] : Catalogue().Gifts) names.push_back(name);
    return names;
}

void GiftCatalogue::Clear() {
    State& state = Catalogue();
    state.Loaded = false;
    state.Gifts.clear();
    state.Logged.clear();
}

int GiftCatalogue::CheckConfigNames(const MConfig& config) {
    int missing = 0;
    // Counts references, not distinct names: one missing gift used in two fields is logged twice
    // and adds 2.
    auto check = [&missing](const std::string& file, const std::string& field, const std::string& name) {
        if (name.empty() || Has(name)) return;
        engine::Log::Error(kLog, file + ": " + field + ": gift \"" + name + "\" does not exist");
        ++missing;
    };
    if (const FeaturesConfig* features = config.Features()) {
        check("FeaturesConfig.json", "MoneyBubbleGift", features->MoneyBubbleGift);
        check("FeaturesConfig.json", "BoosterBubbleIncomeGift", features->BoosterBubbleIncomeGift);
        check("FeaturesConfig.json", "BoosterBubbleSpeedUpGift", features->BoosterBubbleSpeedUpGift);
        check("FeaturesConfig.json", "OnTapSpeedUpGift", features->OnTapSpeedUpGift);
    }
    if (const RewardsConfig* rewards = config.Rewards()) {
        // The indices go into the logged path: the third gift of the first group reads
        // "RewardsByGroup[0].Value.Gifts[2]".
        for (size_t i = 0; i < rewards->RewardsByGroup.size(); ++i) {
            const auto& gifts = rewards->RewardsByGroup[i].Value.Gifts;
            for (size_t j = 0; j < gifts.size(); ++j)
                check("RewardsConfig.json", "RewardsByGroup[" + std::to_string(i) + "].Value.Gifts[" + std::to_string(j) + "]",
                      gifts[j]);
        }
    }
    if (const DailyRewardsConfig* daily = config.DailyRewards()) {
        auto checkSet = [&](const std::string& at, const DailyRewardSet& set) {
            // A fixed gift name is checked only where it applies: not for a reward with UseRandom
            // set, and for the second reward only when the set has TwoRewards.
            if (!set.Reward1.UseRandom) check("DailyRewardsConfig.json", at + ".Reward1.Gift", set.Reward1.Gift);
            if (set.TwoRewards && !set.Reward2.UseRandom)
                check("DailyRewardsConfig.json", at + ".Reward2.Gift", set.Reward2.Gift);
        };
        for (size_t i = 0; i < daily->SpecificDayRewards.size(); ++i)
            checkSet("SpecificDayRewards[" + std::to_string(i) + "].Value", daily->SpecificDayRewards[i].Value);
        for (size_t i = 0; i < daily->DefaultRewards.size(); ++i)
            checkSet("DefaultRewards[" + std::to_string(i) + "]", daily->DefaultRewards[i]);
    }
    if (const AdRewardsConfig* ad = config.AdRewards()) {
        for (size_t i = 0; i < ad->PossibleRewards.size(); ++i)
            check("AdRewardsConfig.json", "PossibleRewards[" + std::to_string(i) + "]", ad->PossibleRewards[i]);
    }
    if (const ChoiceEventsConfig* choice = config.ChoiceEvents()) {
        check("ChoiceEventsConfig.json", "ForRewardedGift1", choice->ForRewardedGift1);
        check("ChoiceEventsConfig.json", "ForRewardedGift2", choice->ForRewardedGift2);
        check("ChoiceEventsConfig.json", "ForInterstitialGift1", choice->ForInterstitialGift1);
        check("ChoiceEventsConfig.json", "ForInterstitialGift2", choice->ForInterstitialGift2);
    }
    if (const CashShopConfig* shop = config.CashShop()) {
        check("CashShopConfig.json", "StarterPackCrystals", shop->StarterPackCrystals);
        check("CashShopConfig.json", "StarterPackMoney", shop->StarterPackMoney);
        check("CashShopConfig.json", "StarterPackBooster", shop->StarterPackBooster);
    }
    if (const MiniMissionsConfig* missions = config.MiniMissions()) {
        for (size_t i = 0; i < missions->Missions.size(); ++i) {
            const auto& rewards = missions->Missions[i].PossibleRewards;
            for (size_t j = 0; j < rewards.size(); ++j)
                check("MiniMissionsConfig.json", "Missions[" + std::to_string(i) + "].PossibleRewards[" + std::to_string(j) + "]", rewards[j]);
        }
    }
    return missing;
}

} // namespace game
