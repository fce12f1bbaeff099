#pragma once
// Loads scenes by name from registered builders, alone or additively, and unloads them.
// Loading builds the scene at once (its objects get Awake and OnEnable during the call).
// Unloading destroys the scene's objects at the end of the frame, so a component may unload
// its own scene. Objects passed to DontDestroyOnLoad survive every scene change.
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using SceneCallback = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Single unloads every other loaded scene first. Answers nullptr (with a logged error)
    // when no builder has that name.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Ends the scene's objects at the end of this frame. False when no such scene is loaded.
    static bool UnloadScene(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static size_t GetSceneCount();
    static Scene* GetSceneAt(size_t index);
    // The scene of objects that survive scene changes.
    static Scene* GetPersistentScene();
    static void DontDestroyOnLoad(GameObject* object);

    static int AddSceneLoaded(SceneCallback callback);
    static int AddSceneUnloaded(SceneCallback callback);
    static void RemoveCallback(int id);

    // Every loaded scene, the persistent one last; used by the Find calls.
    static void ForEachScene(const std::function<void(Scene&)>& visit);

    // Destroys every scene and forgets the builders (tests start clean with it).
    static void Reset();

private:
    friend class PlayerLoop;
    // Drops the unloaded scenes; the loop calls it after end-of-frame destruction.
    static void CollectUnloaded();
};

} // namespace engine
