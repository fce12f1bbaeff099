#pragma once
// The developer panel: a Dear ImGui window drawn over every canvas with SDL_RenderGeometry, fed by
// the engine's pointer input and SDL's text and key events. Option containers register their
// options (an editable value or a button, each with a label, a category, a sort number and, for
// numbers, a step); the panel lists them by category, then by sort number, then in the order given.
// A small "DEV" button in the top-left corner opens and closes it. While it is open, a press on it
// reaches nothing under it. Nothing is drawn until Start (the game starts it only when the
// development configuration enables the panel). Main thread only.
#include "engine/math/Rect.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct DebugOption {
    enum class Kind { Bool, Int, Text, Action };
    Kind Type = Kind::Action;
    std::string Name;     // the option's own name; shown when it has no label
    std::string Label;
    std::string Category; // empty: the panel's "Other" list, after the named categories
    int Sort = 0;
    int Step = 1;
    std::function<bool()> GetBool;
    std::function<void(bool)> SetBool;
    std::function<int()> GetInt;
    std::function<void(int)> SetInt;
    std::function<std::string()> GetText;
    std::function<void(const std::string&)> SetText;
    std::function<void()> Invoke;

    const std::string& Shown() const { return Label.empty() ? Name : Label; }
};

class DebugPanel {
public:
    static int AddContainer(std::string name, std::vector<DebugOption> options);
    static void RemoveContainer(int id);

    static void Start();
    static void Stop();
    static bool IsStarted() { return _started; }
    static bool IsOpen() { return _open; }
    static void SetOpen(bool open) { _open = open; }

    // The options in the order the panel shows them.
    static std::vector<const DebugOption*> Listed();

    // Where the last drawn frame put an item (an option's shown text, "DEV", "+" / "-" after an
    // option's text as "<text>/+"), in screen points (origin bottom-left); empty when not drawn.
    static engine::Rect ItemRect(const std::string& key);
    // The open window's rect in screen points, empty while closed.
    static engine::Rect WindowRect() { return _windowRect; }

    // Forgets containers and state (tests).
    static void Reset();

private:
    struct Container {
        int Id = 0;
        std::string Name;
        std::vector<DebugOption> Options;
    };

    static void Draw(class DrawContext& context);

    static inline std::vector<Container> _containers;
    static inline int _nextId = 1;
    static inline bool _started = false;
    static inline bool _open = false;
    static inline engine::Rect _windowRect{};
    static inline std::map<std::string, engine::Rect> _itemRects;
};

} // namespace platform
