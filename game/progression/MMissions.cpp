/*
 * Keeps a fixed number of mini-mission slots filled, each with a mission, a reward, a handler that
 * tracks progress and a card on the panel. The slot number indexes four parallel vectors and the
 * stored keys, so these must change together. Start-up waits for the unlock level, then for the
 * panel, and loads the configured missions. After that each change of continent empties the slots
 * and refills them three frames later, from storage where possible and by a draw otherwise. A
 * claim grants the reward, draws the slot's next mission and saves.
 */
#include "game/progression/MMissions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/progression/GiftBase.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MissionBase.h"
#include "game/progression/MissionFactory.h"
#include "game/progression/MissionPrefs.h"
#include "game/save/MData.h"
#include "game/screens/UIEMissionPanel.h"
#include "game/screens/UIPMiniMissions.h"
#include "game/map/CContinent.h"
#include "game/world/MMeta.h"

#include <fmt/format.h>

namespace game {
namespace {
// Three stored values make up a slot: which mission, which of its rewards, and the progress that
// the mission's handler keeps under the data key.
std::string IndexKey(int i) { return MissionPrefs::Key(MData::MINI_MISSION_INDEX_KEY, i); }
std::string RewardKey(int i) { return MissionPrefs::Key(MData::MINI_MISSION_REWARD_INDEX_KEY, i); }
std::string DataKey(int i) { return MissionPrefs::Key(MData::MINI_MISSION_DATA_KEY, i); }
} // namespace

engine::Task<void> MMissions::ManagerInitialization() {
    engine::Handle<MMissions> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mConfig = config;
    if (config != nullptr && config->MiniMissions() != nullptr) _miniMissionsCount = std::max(0, config->MiniMissions()->MinMissionsCount);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self || data == nullptr || config == nullptr) co_return;
    _mData = data;
    // Subscribing delivers the current level first; Skip(1) drops it, so LevelGained fires for
    // later changes and not for the level loaded at start.
    data->TotalLevelsGained.DistinctUntilChanged().Skip(1).Subscribe([this](const int&) { LevelGained.Execute(); }).AddTo(LifetimeDisposables);
    // All four vectors grow together, so one slot number is valid in each. A config index of -1
    // marks an empty slot. The disposable groups are made here once and only cleared later, so the
    // other methods use them without a null test.
    for (int i = 0; i < _miniMissionsCount; ++i) {
        _currentMissionsDisposables.push_back(std::make_unique<engine::CompositeDisposable>());
        _currentMissionsHandlers.push_back(nullptr);
        _currentMissionsRewards.push_back(nullptr);
        _currentMissionsInConfigIndexes.push_back(-1);
    }
    const int unlock = config->Core() != nullptr ? config->Core()->MiniMissionsUnlockedFromLevel : 3;
    // First() ends the subscription after one match: with an unlock level of 3, a player at level
    // 5 passes on subscribing, one at level 1 when 3 is reached. The flag keeps DelayedInit from
    // being started twice.
    data->TotalLevelsGained.Where([unlock](const int& v) { return v >= unlock; }).First().Subscribe([this](const int&) {
        if (_delayedInitStarted) return;
        _delayedInitStarted = true;
        tessmark::TaskExtension::RunParallel(DelayedInit());
    }).AddTo(LifetimeDisposables);
}

void MMissions::LoadConfiguredMissions() {
    _missions.clear();
    const MiniMissionsConfig* config = _mConfig ? _mConfig.Get()->MiniMissions() : nullptr;
    if (config == nullptr) {
        LogError("MiniMissionsConfig.json is missing; there are no mini missions");
        return;
    }
    // Entries keep their places, so the stored indexes keep meaning the same missions; an entry
    // that cannot be used stays in its place without a mission and is never drawn.
    int usable = 0;
    for (size_t m = 0; m < config->Missions.size(); ++m) {
        const std::string at = fmt::format("Missions[{}]", m);
        ConfiguredMission& entry = _missions.emplace_back();
        entry.Mission = MissionFactory::Make(config->Missions[m].Mission, at);
        if (entry.Mission == nullptr) continue;
        // Names without a gift are dropped, so a stored reward index counts only the gifts that
        // exist: with the second of three names unknown, the third has index 1.
        for (const std::string& name : config->Missions[m].PossibleRewards)
            if (std::shared_ptr<GiftBase> gift = GiftCatalogue::Get(name)) entry.PossibleRewards.push_back(std::move(gift));
        // An empty list is refused here because later draws pick an index from it without testing
        // its size.
        if (entry.PossibleRewards.empty()) {
            LogError("MiniMissionsConfig.json: " + at + ".PossibleRewards: no reward that exists; the mission is left out");
            entry.Mission = nullptr;
            continue;
        }
        ++usable;
    }
    if (usable < _miniMissionsCount)
        LogError(fmt::format("MiniMissionsConfig.json: {} usable missions for {} slots; only {} slots are filled", usable,
                             _miniMissionsCount, usable));
}

// No member is touched until all three awaits are over, so one test of the handle is enough. The
// missions are loaded before the subscriptions, since those lead to InitMissions, which draws from
// _missions.
engine::Task<void> MMissions::DelayedInit() {
    engine::Handle<MMissions> self(this);
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    UIPMiniMissions* panel = co_await tessmark::UIM::ResolveUIEntityAsync<UIPMiniMissions>(30.0f);
    co_await engine::Tasks::NextFrame();
    if (!self || meta == nullptr || panel == nullptr) co_return;
    _uipMiniMissions = panel;
    LoadConfiguredMissions();
    Events::ContinentGameplayFinished().Subscribe([this] { ResetMissions(); }).AddTo(LifetimeDisposables);
    // The slots are emptied at once, so no handler keeps counting for the continent just left
    // during the three frames before the refill.
    meta->CurrentContinent.Subscribe([this](const engine::Handle<CContinent>&) {
        ResetMissions();
        tessmark::TaskExtension::RunParallel(InitMissionsIn3Frames());
    }).AddTo(LifetimeDisposables);
    // The continent just left is current still when it is played again, and sends no new value:
    // its slots load as its gameplay starts.
    Events::ContinentGameplayStarted().Subscribe([this] {
        // A refill already on its way or a single filled slot makes another load needless; it goes
        // ahead only when every slot is empty.
        if (_initPending) return;
        for (int index : _currentMissionsInConfigIndexes)
            if (index >= 0) return;
        tessmark::TaskExtension::RunParallel(InitMissionsIn3Frames());
    }).AddTo(LifetimeDisposables);
}

// The flag is set before the first suspension, so a start event during the three frames sees it
// and does not begin a second load. InitMissions resets the slots first, so overlapping runs do
// not leave two handlers in one slot.
engine::Task<void> MMissions::InitMissionsIn3Frames() {
    engine::Handle<MMissions> self(this);
    _initPending = true;
    co_await engine::Tasks::Frames(3);
    if (!self) co_return;
    _initPending = false;
    InitMissions();
}

bool MMissions::Usable(int index) const {
    return index >= 0 && index < static_cast<int>(_missions.size()) && _missions[static_cast<size_t>(index)].Mission != nullptr;
}

void MMissions::ResetMissions() {
    for (int i = 0; i < SlotCount(); ++i) EmptySlot(i);
}

// Leaves the stored keys alone, so LoadMission can bring the slot back later. The subscriptions go
// before the handler because they hold it by raw pointer.
void MMissions::EmptySlot(int i) {
    const auto slot = static_cast<size_t>(i);
    _currentMissionsDisposables[slot]->Clear();
    if (_currentMissionsHandlers[slot] != nullptr) _currentMissionsHandlers[slot]->Dispose();
    _currentMissionsHandlers[slot] = nullptr;
    _currentMissionsRewards[slot] = nullptr;
    _currentMissionsInConfigIndexes[slot] = -1;
}

void MMissions::InitMissions() {
    UIPMiniMissions* panel = _uipMiniMissions.Get();
    if (panel == nullptr) return;
    ResetMissions();
    for (size_t c = 0; c < panel->MiniMissionsPanels.size(); ++c)
        panel->MiniMissionsPanels[c]->GetGameObject()->SetActive(static_cast<int>(c) < _miniMissionsCount);
    // Every stored slot that can be read comes back first, so a slot drawn anew never takes the
    // mission of a later slot and throws that slot's progress away.
    std::vector<int> redraw;
    for (int i = 0; i < SlotCount(); ++i)
        if (!LoadMission(i)) redraw.push_back(i);
    for (int i : redraw) StartNewMission(i);
}

// Returns false when the slot needs a draw: no stored index, an index that is not usable, no
// stored progress, or a mission another slot already holds. In the last case the slot loaded first
// keeps the mission. Only an unusable index is logged, so a first start with nothing stored stays
// quiet.
bool MMissions::LoadMission(int i) {
    const std::optional<int> index = MissionPrefs::ReadInt(IndexKey(i));
    const bool hasData = engine::PlayerPrefs::HasKey(DataKey(i));
    const int count = static_cast<int>(_missions.size());
    bool taken = false;
    if (index.has_value())
        for (int other = 0; other < SlotCount(); ++other) taken = taken || (other != i && _currentMissionsInConfigIndexes[static_cast<size_t>(other)] == *index);
    const bool usable = index.has_value() && *index >= 0 && *index < count && Usable(*index);
    if (!usable || !hasData || taken) {
        if (index.has_value() && !usable)
            LogError(fmt::format("{} = {} is outside the {} missions; the slot draws a new one", IndexKey(i), *index, count));
        return false;
    }
    const ConfiguredMission& mission = _missions[static_cast<size_t>(*index)];
    // A missing reward key counts as 0, the first reward, and is not reported.
    int reward = MissionPrefs::ReadInt(RewardKey(i)).value_or(0);
    if (reward < 0 || reward >= static_cast<int>(mission.PossibleRewards.size())) {
        // The rewards changed since it was stored: a new reward, the progress kept.
        LogError(fmt::format("{} = {} is outside the mission's {} rewards; a new reward is drawn", RewardKey(i), reward,
                             mission.PossibleRewards.size()));
        reward = engine::Random::Range(0, static_cast<int>(mission.PossibleRewards.size()));
        engine::PlayerPrefs::SetInt(RewardKey(i), reward);
    }
    const auto slot = static_cast<size_t>(i);
    _currentMissionsInConfigIndexes[slot] = *index;
    _currentMissionsRewards[slot] = mission.PossibleRewards[static_cast<size_t>(reward)];
    _currentMissionsHandlers[slot] = mission.Mission->CreateHandler(DataKey(i));
    BindMissionHandler(i);
    return true;
}

void MMissions::StartNewMission(int i) {
    const auto slot = static_cast<size_t>(i);
    _currentMissionsDisposables[slot]->Clear();
    int index = GetRandomMissionData(i);
    const MConfig* config = _mConfig.Get();
    const MiniMissionsConfig* missions = config != nullptr ? config->MiniMissions() : nullptr;
    // Forcing works only with the developer panel enabled and only for slots that have an entry. A
    // usable forced mission replaces the draw even when the draw found none.
    if (missions != nullptr && config->Dev() != nullptr && config->Dev()->EnableDevPanel && missions->ForceSpecificMissions &&
        i < static_cast<int>(missions->ForcedMissions.size())) {
        const int forced = missions->ForcedMissions[slot];
        if (Usable(forced))
            index = forced;
        else
            LogError(fmt::format("MiniMissionsConfig.json: ForcedMissions[{}] = {} is no mission; it is ignored", i, forced));
    }
    // With nothing to show, the slot is cleared and its card hidden until BindMissionHandler runs
    // for it again. The stored keys stay as they were.
    if (index < 0) {
        EmptySlot(i);
        if (UIPMiniMissions* panel = _uipMiniMissions.Get(); panel != nullptr && slot < panel->MiniMissionsPanels.size())
            panel->MiniMissionsPanels[slot]->GetGameObject()->SetActive(false);
        return;
    }
    const ConfiguredMission& mission = _missions[static_cast<size_t>(index)];
    const int reward = engine::Random::Range(0, static_cast<int>(mission.PossibleRewards.size()));
    _currentMissionsRewards[slot] = mission.PossibleRewards[static_cast<size_t>(reward)];
    engine::PlayerPrefs::SetInt(IndexKey(i), index);
    engine::PlayerPrefs::SetInt(RewardKey(i), reward);
    // The previous mission's progress sits under the same key, so it is removed before the new
    // handler is created with that key.
    engine::PlayerPrefs::DeleteKey(DataKey(i));
    _currentMissionsInConfigIndexes[slot] = index;
    _currentMissionsHandlers[slot] = mission.Mission->CreateHandler(DataKey(i));
    BindMissionHandler(i);
}

// The slot's own mission does not count as held, so it can come up again. With five usable
// missions and slots holding 0, 2 and 4, a new draw for the slot with 2 picks from 1, 2 and 3. The
// result is also written into the slot.
int MMissions::GetRandomMissionData(int i) {
    // The missions no other slot holds; with fewer missions than slots some slots stay empty
    // rather than drawing for ever.
    std::vector<int> free;
    for (int m = 0; m < static_cast<int>(_missions.size()); ++m) {
        if (!Usable(m)) continue;
        bool held = false;
        for (int other = 0; other < SlotCount(); ++other) held = held || (other != i && _currentMissionsInConfigIndexes[static_cast<size_t>(other)] == m);
        if (!held) free.push_back(m);
    }
    if (free.empty()) {
        LogError(fmt::format("no mission is left for slot {}; it stays empty", i));
        return -1;
    }
    const int index = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    _currentMissionsInConfigIndexes[static_cast<size_t>(i)] = index;
    return index;
}

// The subscriptions capture raw pointers to the card, the mission and the handler, and all go into
// the slot's group, so one Clear ends them together. With fewer cards than slots the handler goes
// on without a display.
void MMissions::BindMissionHandler(int i) {
    UIPMiniMissions* panel = _uipMiniMissions.Get();
    const auto slot = static_cast<size_t>(i);
    if (panel == nullptr || slot >= panel->MiniMissionsPanels.size()) return;
    UIEMissionPanel* card = panel->MiniMissionsPanels[slot];
    card->GetGameObject()->SetActive(true);
    MissionBase* mission = _missions[static_cast<size_t>(_currentMissionsInConfigIndexes[slot])].Mission.get();
    MissionHandler* handler = _currentMissionsHandlers[slot].get();
    engine::CompositeDisposable& group = *_currentMissionsDisposables[slot];
    card->Init(mission->GetDescription(), _currentMissionsRewards[slot], mission->HasProgressBar(), group, [this, i] { ClaimReward(i); });
    group.Add(Events::LocalizationLanguageChanged().Subscribe([card, mission] { card->UpdateDescription(mission->GetDescription()); }));
    group.Add(handler->Progress.Subscribe([card, handler](const float& progress) { card->UpdateView(progress, handler->IsCompleted.Value()); }));
    // Completion sets the card to full once, whatever progress was reported last.
    group.Add(handler->IsCompleted.Where([](const bool& done) { return done; }).First().Subscribe([card](const bool&) { card->UpdateView(1.0f, true); }));
}

void MMissions::ClaimReward(int i) {
    const auto slot = static_cast<size_t>(i);
    if (slot >= _currentMissionsRewards.size()) return;
    // This copy of the pointer keeps hold of the gift, as OnMissionRewardClaimed replaces the
    // slot's own reward.
    std::shared_ptr<GiftBase> reward = _currentMissionsRewards[slot];
    if (reward != nullptr) reward->Grant(GRANT_SOURCE);
    OnMissionRewardClaimed(i);
    // The grant and the slot's new keys reach the disk together.
    if (MData* data = _mData.Get()) data->SaveContinentData();
    engine::PlayerPrefs::Save();
}

void MMissions::OnMissionRewardClaimed(int i) {
    const auto slot = static_cast<size_t>(i);
    if (_currentMissionsHandlers[slot] != nullptr) _currentMissionsHandlers[slot]->Dispose();
    _currentMissionsHandlers[slot] = nullptr;
    StartNewMission(i);
}

} // namespace game
