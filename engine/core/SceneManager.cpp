/*
 * Keeps builders by name and takes each scene from loaded, through unloading, to freed. LoadScene
 * makes an empty scene active and lets its builder fill it. UnloadScene takes a scene off the
 * loaded list at once but only queues its objects for destruction, and CollectUnloaded frees the
 * scene itself later in the frame. The static methods share one SceneState, and the persistent
 * scene sits outside its loaded list.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr LogCategory kLog{"SceneManager"};

struct SceneState {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;   // loaded, in load order
    std::vector<std::unique_ptr<Scene>> unloading; // emptied at the end of the frame
    std::unique_ptr<Scene> persistent;
    // Not owned. Null until a scene is loaded or GetActiveScene makes one.
    Scene* active = nullptr;
    // Shared by both callback lists, so one id is enough for RemoveCallback to search both.
    int nextCallbackId = 1;
    std::vector<std::pair<int, SceneManager::SceneCallback>> loaded;
    std::vector<std::pair<int, SceneManager::SceneCallback>> unloaded;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Takes the list by value, so a callback may add or remove callbacks during the pass. One removed
// meanwhile is still called this time.
void Notify(std::vector<std::pair<int, SceneManager::SceneCallback>> callbacks, Scene& scene) {
    for (auto& [id, callback] : callbacks) callback(scene);
}

} // namespace

// Registering a name again replaces its builder.
void SceneManager::RegisterScene(std::string name, Builder builder) { State().builders[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return State().builders.find(name) != State().builders.end(); }

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneState& state = State();
    auto builder = state.builders.find(name);
    if (builder == state.builders.end()) {
        Log::Error(kLog, std::string("no scene named \"") + std::string(name) + "\" is registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // UnloadScene erases from state.scenes, so the names are copied before the first call. Two
        // scenes with the same name give two entries, and each call unloads one of them.
        std::vector<std::string> names;
        for (auto& scene : state.scenes) names.push_back(scene->GetName());
        for (auto& other : names) UnloadScene(other);
    }
    state.scenes.push_back(std::make_unique<Scene>(std::string(name)));
    Scene* scene = state.scenes.back().get();
    // Objects the builder creates without naming a scene go into the scene being built.
    Scene* activeAfterLoad = (mode == LoadSceneMode::Single || state.active == nullptr) ? scene : state.active;
    state.active = scene;
    builder->second(*scene);
    // Single leaves the new scene active; Additive goes back to the previous one, unless the
    // builder has unloaded it. An unloaded scene stays allocated in the unloading list, so its
    // flag can still be read here.
    if (activeAfterLoad->IsLoaded()) state.active = activeAfterLoad;
    Notify(state.loaded, *scene);
    return scene;
}

bool SceneManager::UnloadScene(std::string_view name) {
    SceneState& state = State();
    auto it = std::find_if(state.scenes.begin(), state.scenes.end(),
                           [name](const auto& scene) { return scene->GetName() == name; });
    if (it == state.scenes.end()) return false;
    std::unique_ptr<Scene> scene = std::move(*it);
    // Erased before the objects are destroyed and the callbacks run, so lookups by name no longer
    // find this scene.
    state.scenes.erase(it);
    scene->_loaded = false;
    for (GameObject* root : scene->GetRootGameObjects()) Object::Destroy(root);
    // The oldest loaded scene takes over. With none left, active stays null until the next load or
    // GetActiveScene call.
    if (state.active == scene.get()) state.active = state.scenes.empty() ? nullptr : state.scenes.front().get();
    // The move below hands over the pointer, not the Scene, so this reference still holds for the
    // callbacks.
    Scene& ref = *scene;
    state.unloading.push_back(std::move(scene));
    Notify(state.unloaded, ref);
    return true;
}

// The scene made here has no builder and sends no loaded callback, but it counts as loaded and a
// Single load unloads it like the others.
Scene* SceneManager::GetActiveScene() {
    SceneState& state = State();
    if (state.active == nullptr) {
        // There is always a scene to create objects in.
        state.scenes.push_back(std::make_unique<Scene>("Untitled"));
        state.active = state.scenes.back().get();
    }
    return state.active;
}

// Only a scene in the loaded list is accepted. Null, the persistent scene or an unloaded one
// answers false and changes nothing.
bool SceneManager::SetActiveScene(Scene* scene) {
    SceneState& state = State();
    for (auto& loaded : state.scenes) {
        if (loaded.get() == scene) {
            state.active = scene;
            return true;
        }
    }
    return false;
}

// With duplicate names, the one loaded first is found.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : State().scenes)
        if (scene->GetName() == name) return scene.get();
    return nullptr;
}

size_t SceneManager::GetSceneCount() { return State().scenes.size(); }

Scene* SceneManager::GetSceneAt(size_t index) {
    auto& scenes = State().scenes;
    return index < scenes.size() ? scenes[index].get() : nullptr;
}

// Created on first use and kept out of state.scenes, so Single loads, GetSceneCount and
// GetSceneByName pass it by.
Scene* SceneManager::GetPersistentScene() {
    SceneState& state = State();
    if (!state.persistent) state.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return state.persistent.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    while (object->GetParent() != nullptr) object = object->GetParent();
    Scene* persistent = GetPersistentScene();
    if (object->GetScene() == persistent) return;
    // The root moves with its whole hierarchy. Ownership must be in hand before the scene pointers
    // change; when none is handed over, the object stays as it was.
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    if (!owned) return;
    object->SetSceneRecursive(persistent);
    persistent->_roots.push_back(std::move(owned));
}

int SceneManager::AddSceneLoaded(SceneCallback callback) {
    int id = State().nextCallbackId++;
    State().loaded.emplace_back(id, std::move(callback));
    return id;
}

int SceneManager::AddSceneUnloaded(SceneCallback callback) {
    int id = State().nextCallbackId++;
    State().unloaded.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::RemoveCallback(int id) {
    std::erase_if(State().loaded, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(State().unloaded, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& visit) {
    SceneState& state = State();
    // Goes by index and reads the size on each pass, so visit may load a scene even if the vector
    // reallocates.
    for (size_t i = 0; i < state.scenes.size(); ++i) visit(*state.scenes[i]);
    if (state.persistent) visit(*state.persistent);
}

void SceneManager::CollectUnloaded() {
    SceneState& state = State();
    if (state.unloading.empty()) return;
    // The list is moved out first, so a scene unloaded while these are being freed joins a fresh
    // list and waits for the next call.
    auto unloading = std::move(state.unloading);
    state.unloading.clear();
    unloading.clear();
}

void SceneManager::Reset() {
    SceneState& state = State();
    state.active = nullptr;
    // The owners move to locals so that code run by the objects' destruction finds the shared
    // lists already emptied. nextCallbackId is not reset, so an old id cannot match a newer
    // callback.
    auto scenes = std::move(state.scenes);
    auto unloading = std::move(state.unloading);
    auto persistent = std::move(state.persistent);
    state.scenes.clear();
    state.unloading.clear();
    scenes.clear();
    unloading.clear();
    persistent.reset();
    state.builders.clear();
    state.loaded.clear();
    state.unloaded.clear();
    state.active = nullptr;
}

} // namespace engine
