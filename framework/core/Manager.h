#pragma once
// A manager: the one service object of its class, reached through the registry by class.
//   class MConfig : public Manager<MConfig> {
//       engine::Task<void> ManagerInitialization() override;   // wait for what it needs
//   };
// Awake enters the class in the catalogue; OnEnable runs ManagerInitialization and then registers
// under T (unless it called AbortRegistration); OnDisable unregisters, empties LifetimeDisposables
// and calls OnManagerDisable; OnDestroy leaves the catalogue. These four engine callbacks belong to
// the registry and are final: a manager reacts through ManagerInitialization and OnManagerDisable.
// Manager<> is the common base (the UI manager derives from it and registers by its own code).
// A waiting ManagerInitialization resumes even if the manager died meanwhile: tie long waits of your
// own to Tasks::DestroyToken(this).
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/ManagersContainer.h"
#include "framework/core/TypeKey.h"
#include "framework/utilities/MBWithLog.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace tessmark {

template <>
class Manager<void> : public MBWithLog {
protected:
    Manager() = default;
};

namespace detail {
// The class that declares a member, from a pointer to it (void for anything else, a static one say).
template <class Member>
struct MemberOwner {
    using Type = void;
};
template <class R, class C>
struct MemberOwner<R C::*> {
    using Type = C;
};

// True when class T itself declares a (not overloaded) member of that name, public or protected.
// Inherited members do not count: a member pointer names the class that declares the member. The
// probe derives from T so that T's protected members can be named too (a final T is looked at
// through its public members only); a private one cannot be named from outside T at all.
struct NoProbeBase {};
template <class T>
struct DeclaredMembersProbe : std::conditional_t<std::is_final_v<T>, NoProbeBase, T> {
    using Via = std::conditional_t<std::is_final_v<T>, T, DeclaredMembersProbe>;
#define TESSMARK_DECLARES_OWN_MEMBER(name)                                                                        \
    static constexpr bool Declares##name() {                                                                      \
        if constexpr (requires { &Via::name; })                                                                   \
            return std::is_same_v<typename MemberOwner<decltype(&Via::name)>::Type, T>;                           \
        else                                                                                                      \
            return false;                                                                                         \
    }
    TESSMARK_DECLARES_OWN_MEMBER(Start)
    TESSMARK_DECLARES_OWN_MEMBER(Awake)
    TESSMARK_DECLARES_OWN_MEMBER(OnEnable)
    TESSMARK_DECLARES_OWN_MEMBER(OnDisable)
    TESSMARK_DECLARES_OWN_MEMBER(OnDestroy)
#undef TESSMARK_DECLARES_OWN_MEMBER
};
} // namespace detail

template <class T>
class Manager : public Manager<void> {
public:
    // Every subscription the manager makes for its lifetime; emptied on disable and on abort.
    engine::CompositeDisposable LifetimeDisposables;

    // The registered manager of class T, or nullptr (also once the registry has shut down).
    static T* Resolve() {
        ManagersContainer* container = ManagersContainer::Instance();
        return container != nullptr ? container->Resolve<T>() : nullptr;
    }

    // Called from ManagerInitialization when the manager cannot work (log why first): it stays
    // catalogued but unregistered, so waits for it end by their time-out.
    void AbortRegistration() {
        _skipRegistrationOnEnable = true;
        LifetimeDisposables.Clear();
        if (ManagersContainer* container = ManagersContainer::Instance()) container->UnregisterManager<T>(Self());
    }

    // Registers now, without waiting for ManagerInitialization (which then does not register).
    void ForceRegistration() {
        _skipRegistrationOnEnable = true;
        ManagersContainer* container = ManagersContainer::Instance();
        if (container == nullptr) return;
        if (container->Resolve<T>() != nullptr) {
            engine::Log::Info(engine::LogCategory{"Manager"}, "Manager " + TypeKey::Of<T>().FullName() + " is already registered.");
            return;
        }
        container->RegisterManager<T>(Self());
    }

    void Awake() final {
        if (ManagersContainer* container = ManagersContainer::Instance()) container->AddManagerToCatalog(TypeKey::Of(typeid(*this)));
    }

    void OnEnable() final {
        ++_enableSerial;
        EnableStep(_enableSerial).Forget();
    }

    void OnDisable() final {
        ++_enableSerial;
        if (ManagersContainer* container = ManagersContainer::Instance()) container->UnregisterManager<T>(Self());
        LifetimeDisposables.Clear();
        OnManagerDisable();
    }

    void OnDestroy() final {
        if (ManagersContainer* container = ManagersContainer::Instance()) container->RemoveManagerFromCatalog(TypeKey::Of(typeid(*this)));
    }

protected:
    Manager() { ReportProhibitedMethods(); }

    // Where the manager waits for what it needs; registration follows when it completes.
    virtual engine::Task<void> ManagerInitialization() { return engine::Tasks::CompletedTask(); }
    // What the manager undoes when disabled (after it unregistered and its subscriptions ended).
    virtual void OnManagerDisable() {}

private:
    T* Self() { return static_cast<T*>(this); }

    engine::Task<void> EnableStep(uint64_t serial) {
        engine::Handle<Manager> self(this);
        _skipRegistrationOnEnable = false;
        co_await ManagerInitialization();
        // A manager that died, or was disabled (and maybe enabled again) while it initialised, does
        // not register from this step: a dead one cannot, a disabled one must not be resolvable, and
        // a newer enable step registers for itself.
        if (!self || serial != _enableSerial || _skipRegistrationOnEnable) co_return;
        if (ManagersContainer* container = ManagersContainer::Instance()) container->RegisterManager<T>(Self());
    }

    static void ReportProhibitedMethods() {
        // The engine's callbacks for start, creation, enable, disable and destroy, in that order.
        using Members = detail::DeclaredMembersProbe<T>;
        constexpr bool declared[] = {
            Members::DeclaresStart(),     Members::DeclaresAwake(),     Members::DeclaresOnEnable(),
            Members::DeclaresOnDisable(), Members::DeclaresOnDestroy(),
        };
        constexpr const char* names[] = {"Start", "Awake", "OnEnable", "OnDisable", "OnDestroy"};
        for (size_t i = 0; i < std::size(names); ++i)
            if (declared[i])
                engine::Log::Error(engine::LogCategory{"Manager"}, "Prohibited method declared! Manager = " + TypeKey::Of<T>().FullName() +
                                   "; methodName = " + names[i]);
    }

    bool _skipRegistrationOnEnable = false;
    uint64_t _enableSerial = 0;
};

} // namespace tessmark
