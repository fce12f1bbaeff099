/*
 * Ties a system's life to the EcsWorld: SystemCreation catalogs it under its concrete type,
 * enabling runs an asynchronous initialisation and then joins the active list, and disabling and
 * destroying undo those steps. _enableSerial links the two sides: enabling and disabling both
 * raise it, so a step still waiting can tell that its turn has passed. Steps that need the world
 * are skipped when there is no instance.
 */
#include "framework/core/BaseSystem.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "framework/core/EcsWorld.h"

#include <algorithm>
#include <utility>

namespace tessmark {

namespace {
struct AutomaticRegistration {
    TypeKey Type;
    BaseSystem::Factory Create;
};
// A function-local static is built on first use, so registering works from static initialisers
// whatever order they run in.
std::vector<AutomaticRegistration>& AutomaticRegistrations() {
    static std::vector<AutomaticRegistration> registrations;
    return registrations;
}
} // namespace

void BaseSystem::Awake() { SystemCreation(); }

void BaseSystem::SystemCreation() {
    Initialized.SetValue(false);
    ExecutionOrder = AttributeExecutionOrder.value_or(0);
    for (const std::string& tag : AttributeTags)
        if (std::find(_tags.begin(), _tags.end(), tag) == _tags.end()) _tags.push_back(tag);
    if (EcsWorld* world = EcsWorld::Instance()) world->AddSystemToCatalog(this, TypeKey::Of(typeid(*this)));
}

void BaseSystem::OnEnable() {
    // Starting from 0, enable, disable, enable raises the serial to 3: the step that holds 1 no
    // longer matches, and only the step that holds 3 joins the active list.
    ++_enableSerial;
    EnableStep(_enableSerial).Forget();
}

engine::Task<void> BaseSystem::Initialization() { return OnSystemEnable(); }

engine::Task<void> BaseSystem::EnableStep(uint64_t serial) {
    // The object may be destroyed while Initialization is awaited, so the handle is tested before
    // members are touched again.
    engine::Handle<BaseSystem> self(this);
    co_await Initialization();
    if (!self) co_return;
    // Disabled (and maybe enabled again) meanwhile: a disabled system stays out of the active list,
    // and a newer enable step joins for itself.
    if (serial == _enableSerial) {
        if (EcsWorld* world = EcsWorld::Instance()) world->AddSystemToActive(this);
    }
    Initialized.SetValue(true);
}

void BaseSystem::OnDisable() {
    ++_enableSerial;
    SystemDisable();
}

void BaseSystem::SystemDisable() {
    LifetimeDisposables.Clear();
    if (EcsWorld* world = EcsWorld::Instance()) world->RemoveSystemFromActive(this);
    OnSystemDisable();
}

void BaseSystem::OnApplicationQuit() { LifetimeDisposables.Clear(); }

void BaseSystem::OnDestroy() {
    // typeid(*this) must still name the derived class here to match the key used in
    // SystemCreation, so this cannot move into the base destructor.
    if (EcsWorld* world = EcsWorld::Instance()) world->RemoveSystemFromCatalog(TypeKey::Of(typeid(*this)));
}

void BaseSystem::CheckForDependentSystems() {
    EcsWorld* world = EcsWorld::Instance();
    if (world == nullptr) return;
    for (TypeKey type : AttributeRequiredSystems)
        if (!world->CheckIfSystemCataloged(type)) LogError("Missing required system: <b>" + type.Name() + "</b>");
}

bool BaseSystem::AddAutomaticRegistration(TypeKey type, Factory factory) {
    AutomaticRegistrations().push_back({type, std::move(factory)});
    return true;
}

void BaseSystem::RegisterAutomatically() {
    EcsWorld* world = EcsWorld::Instance();
    if (world == nullptr) return;
    for (const AutomaticRegistration& registration : AutomaticRegistrations()) {
        if (world->CheckIfSystemCataloged(registration.Type)) {
            engine::Log::Info("System " + registration.Type.FullName() + " is already registered.");
            continue;
        }
        registration.Create(world->GetGameObject());
    }
}

} // namespace tessmark
