#pragma once
// One object of class T for the whole run, found among the loaded scenes or created on first access
// (a created one is kept across scene changes; a found one stays with its scene). Initialization()
// runs once per class. At application quit, or when the instance's object is destroyed, the class
// shuts down: from then on Instance() answers nullptr and logs a warning on every access.
// T derives from Singleton<T>. Overrides of Awake, OnDestroy and OnApplicationQuit must call these.
// The class-wide state belongs to one run of the player loop: a loop reset (a new test) starts afresh.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "framework/core/TypeKey.h"
#include "framework/utilities/MBWithLog.h"

#include <cstdint>

namespace tessmark {

template <class T>
class Singleton : public MBWithLog {
public:
    static T* Instance() {
        ClassState& state = State();
        if (state.shuttingDown) {
            engine::Log::Warning("[Singleton] Instance '" + TypeKey::Of<T>().FullName() + "' already destroyed. Returning null.");
            return nullptr;
        }
        if (T* instance = state.instance.Get(); instance != nullptr) return instance;
        T* found = engine::FindObjectOfType<T>();
        if (found == nullptr) {
            engine::GameObject* object = engine::GameObject::Create(TypeKey::Of<T>().Name());
            found = object->AddComponent<T>();
            engine::SceneManager::DontDestroyOnLoad(object);
        }
        state.instance = found;
        if (!state.initialized) {
            state.initialized = true;
            static_cast<Singleton*>(found)->Initialization();
        }
        return found;
    }

    // True once the class has shut down for this run.
    static bool IsShuttingDown() { return State().shuttingDown; }

    void Awake() override {
        ClassState& state = State();
        if (!state.initialized) {
            // The first object set up is the instance, so a second one placed in a scene never is.
            if (state.instance.Get() == nullptr) state.instance = static_cast<T*>(this);
            state.initialized = true;
            Initialization();
        }
    }

    void OnDestroy() override {
        // Only the instance's end shuts the class down: a stray second object that is removed must
        // not take the registry (or the world) away from everybody else.
        ClassState& state = State();
        T* instance = state.instance.Get();
        if (instance == nullptr || instance == static_cast<T*>(this)) state.shuttingDown = true;
    }

    void OnApplicationQuit() override { State().shuttingDown = true; }

protected:
    Singleton() = default;
    // One-time set-up of the class's instance.
    virtual void Initialization() {}

    // Whether this object is the class's instance (a second object must stay idle).
    bool IsInstance() const { return State().instance.Get() == static_cast<const T*>(this); }

private:
    struct ClassState {
        engine::Handle<T> instance;
        bool initialized = false;
        bool shuttingDown = false;
        uint64_t generation = 0;
    };

    static ClassState& State() {
        static ClassState state{{}, false, false, engine::PlayerLoop::Generation()};
        if (state.generation != engine::PlayerLoop::Generation()) state = ClassState{{}, false, false, engine::PlayerLoop::Generation()};
        return state;
    }
};

} // namespace tessmark
