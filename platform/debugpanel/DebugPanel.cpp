/*
 * Draws an ImGui panel of debug options over the game and feeds it the engine's input. Start sets
 * up the ImGui context, the font texture, an SDL event watch and a render pass; each run of that
 * pass calls Draw, which feeds input, builds the windows, calls the options' getters and setters
 * directly and submits the triangles to the render device. Typed text and key presses take another
 * path: the watch queues them in the shared state until the next Draw. Stop undoes Start but keeps
 * the registered containers, which Reset drops too.
 */
#include "platform/debugpanel/DebugPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"DebugPanel"};
// Above every canvas of the game (their sort orders stay far below).
constexpr int kPassOrder = 1 << 20;
constexpr float kBaseFontPixels = 13.0f;
// The density that Start's scale is counted from: 400 dpi gives 0.8 * 400 / 160 = 2, and a screen
// of 200 dpi or less stays at 1.
constexpr float kBaselineDpi = 160.0f;
constexpr const char* kToggleLabel = "DEV";
// Counts the closing zero, so an option's text can be edited up to 127 bytes.
constexpr size_t kTextCapacity = 128;

// What lives from Start to Stop. Stop replaces the whole object with a fresh one, so a new field
// needs no clean-up of its own unless it must be released by a call.
struct State {
    ImGuiContext* Context = nullptr;
    // Owns the texture whose bare pointer ImGui holds as its texture ID, so it has to live as long
    // as the context draws.
    std::shared_ptr<engine::Texture> FontTexture;
    int PassId = -1;
    bool Watching = false;
    std::string PendingText;
    std::vector<int> PendingKeys;
    // Keys reported as down in the last frame, which FeedInput releases in the next one.
    std::vector<int> KeysHeld;
    // Scratch buffers for Submit, kept between frames so that their memory is used again.
    std::vector<engine::Vertex> Vertices;
    std::vector<int> Indices;
    // The edit buffer of each text option while the player types into it.
    std::map<std::string, std::array<char, kTextCapacity>> TextBuffers;
    // True while the field of that name is being typed into; Draw then leaves its buffer alone.
    std::map<std::string, bool> Editing;
    // The state last passed on to SDL, so that text input is switched only on a change.
    bool TextInputStarted = false;
};
State state;

// Only queues what arrives, because events can come outside an ImGui frame. Key releases are not
// recorded: FeedInput lets each key go by itself. SDL ignores the return value of an event watch.
int WatchEvents(void*, SDL_Event* event) {
    if (event->type == SDL_TEXTINPUT) {
        state.PendingText += event->text.text;
    } else if (event->type == SDL_KEYDOWN) {
        state.PendingKeys.push_back(static_cast<int>(event->key.keysym.scancode));
    }
    return 1;
}

// FeedInput indexes KeysDown by SDL scancode, so the map has to hold scancodes, not SDL key codes.
void MapKeys(ImGuiIO& io) {
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
    io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
    io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
    io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
    io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
}

// The panel's colours follow the game's dark chrome: navy panels, a teal accent.
void StyleColours() {
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    // Sizes here are for scale 1. Start multiplies them afterwards, so this has to run before
    // ScaleAllSizes.
    style.WindowRounding = 10.0f;
    style.FrameRounding = 6.0f;
    style.GrabRounding = 6.0f;
    style.Colors[ImGuiCol_WindowBg] = ImVec4(0.10f, 0.13f, 0.20f, 0.94f);
    style.Colors[ImGuiCol_TitleBgActive] = ImVec4(0.13f, 0.45f, 0.55f, 1.0f);
    style.Colors[ImGuiCol_TitleBg] = ImVec4(0.13f, 0.45f, 0.55f, 1.0f);
    style.Colors[ImGuiCol_Button] = ImVec4(0.16f, 0.52f, 0.62f, 1.0f);
    style.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.22f, 0.62f, 0.72f, 1.0f);
    style.Colors[ImGuiCol_ButtonActive] = ImVec4(0.10f, 0.40f, 0.50f, 1.0f);
    style.Colors[ImGuiCol_Header] = ImVec4(0.18f, 0.24f, 0.36f, 1.0f);
    style.Colors[ImGuiCol_HeaderHovered] = ImVec4(0.22f, 0.30f, 0.44f, 1.0f);
    style.Colors[ImGuiCol_CheckMark] = ImVec4(0.45f, 0.90f, 0.75f, 1.0f);
}

// Glyphs are baked at their final pixel size, rounded to a whole number: at scale 2.4 that is 31
// pixels (13 * 2.4 = 31.2).
void BuildFont(ImGuiIO& io, float scale) {
    const float pixels = std::round(kBaseFontPixels * scale);
    ImFont* font = nullptr;
    std::error_code error;
    // ImGui can assert on a font file it cannot open, so the file is looked for first; the
    // error_code form reports trouble without throwing.
    if (std::filesystem::exists(engine::FontCache::kRobotoRegular, error))
        font = io.Fonts->AddFontFromFileTTF(engine::FontCache::kRobotoRegular, pixels);
    if (font == nullptr) {
        engine::Log::Error(kLog, std::string(engine::FontCache::kRobotoRegular) + " could not be read; the panel uses ImGui's own font");
        ImFontConfig config;
        // Without this size ImGui's own font would stay at 13 pixels while the widgets around it
        // grow with the scale.
        config.SizePixels = pixels;
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* pixelsRgba = nullptr;
    int width = 0, height = 0;
    // Builds the atlas, so the fonts have to be added before it. The pixels belong to the atlas
    // and are copied into texels below, four bytes each: texel 2 takes bytes 8 to 11.
    io.Fonts->GetTexDataAsRGBA32(&pixelsRgba, &width, &height);
    std::vector<engine::Color32> texels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = {pixelsRgba[4 * i], pixelsRgba[4 * i + 1], pixelsRgba[4 * i + 2], pixelsRgba[4 * i + 3]};
    state.FontTexture = engine::Texture::Create("DebugPanelFont", width, height, std::move(texels));
    io.Fonts->SetTexID(static_cast<ImTextureID>(state.FontTexture.get()));
}

// ImGui counts y downwards, so max.y is the lower edge; turned by DeviceY it becomes the
// rectangle's y, with the height going up from there.
engine::Rect ToScreen(ImVec2 min, ImVec2 max) {
    return {min.x, engine::Screen::DeviceY(max.y), max.x - min.x, max.y - min.y};
}

// An empty rectangle is left out, since its zero corner would otherwise stretch the result to the
// origin. {0, 100, 60, 40} and {20, 200, 300, 500} give {0, 100, 320, 600}.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (a.width <= 0.0f || a.height <= 0.0f) return b;
    if (b.width <= 0.0f || b.height <= 0.0f) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Has to run before NewFrame, which reads these fields. The frame time is held at 1 ms or more
// because ImGui does not accept a zero step after its first frame.
void FeedInput(ImGuiIO& io, const engine::RenderDevice& device) {
    io.DisplaySize = ImVec2(static_cast<float>(device.Width()), static_cast<float>(device.Height()));
    // Unscaled: the panel works while the game's clock stands still.
    io.DeltaTime = std::max(engine::Time::UnscaledDeltaTime(), 1.0f / 1000.0f);
    engine::Vector2 pointer = engine::Input::MousePosition();
    bool down = engine::Input::GetMouseButton(0);
    if (engine::Input::TouchCount() > 0) {
        // The first touch with a finger id of zero or more takes the place of the mouse and counts
        // as a pressed left button; further fingers are ignored.
        for (const engine::Touch& touch : engine::Input::Touches()) {
            if (touch.FingerId < 0) continue;
            pointer = touch.Position;
            down = true;
            break;
        }
    }
    io.MousePos = ImVec2(pointer.x, engine::Screen::DeviceY(pointer.y));
    io.MouseDown[0] = down;
    // Last frame's keys are released before the new ones are set. The other way round, a key
    // pressed in both frames would be wiped. Each key-down event thus holds its key for one frame.
    for (int key : state.KeysHeld) io.KeysDown[key] = false;
    state.KeysHeld.clear();
    for (int key : state.PendingKeys) {
        // Scancode 0 is SDL's unknown key, and anything past the end of KeysDown would write
        // outside the array.
        if (key <= 0 || key >= static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) continue;
        io.KeysDown[key] = true;
        state.KeysHeld.push_back(key);
    }
    state.PendingKeys.clear();
    if (!state.PendingText.empty()) {
        io.AddInputCharactersUTF8(state.PendingText.c_str());
        state.PendingText.clear();
    }
}

// Copies each ImGui draw list into the engine's vertex format and draws it command by command, in
// ImGui's order, so later windows cover earlier ones. The device's blend mode is put back at the
// end for the passes that follow.
void Submit(engine::RenderDevice& device) {
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr) return;
    const engine::BlendMode blend = device.GetBlendMode();
    device.SetBlendMode(engine::BlendMode::Blend);
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList* list = data->CmdLists[l];
        state.Vertices.resize(static_cast<size_t>(list->VtxBuffer.Size));
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list->VtxBuffer[i];
            // ImGui packs a colour with red in the lowest byte: 0xF0332110 becomes red 0x10, green
            // 0x21, blue 0x33, alpha 0xF0.
            state.Vertices[static_cast<size_t>(i)] = {{v.pos.x, v.pos.y},
                                                      {static_cast<uint8_t>(v.col & 0xFF), static_cast<uint8_t>((v.col >> 8) & 0xFF),
                                                       static_cast<uint8_t>((v.col >> 16) & 0xFF), static_cast<uint8_t>((v.col >> 24) & 0xFF)},
                                                      {v.uv.x, v.uv.y}};
        }
        state.Indices.resize(static_cast<size_t>(list->IdxBuffer.Size));
        for (int i = 0; i < list->IdxBuffer.Size; ++i) state.Indices[static_cast<size_t>(i)] = list->IdxBuffer[i];
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            // Commands that carry a user callback are skipped, not called, so a custom draw
            // callback has no effect in this panel.
            if (cmd.UserCallback != nullptr || cmd.ElemCount == 0) continue;
            // Rounded outwards so that no partly covered pixel is cut: 10.4 to 20.2 becomes 10 to
            // 21, a width of 11.
            const int x0 = static_cast<int>(std::floor(cmd.ClipRect.x)), y0 = static_cast<int>(std::floor(cmd.ClipRect.y));
            const int x1 = static_cast<int>(std::ceil(cmd.ClipRect.z)), y1 = static_cast<int>(std::ceil(cmd.ClipRect.w));
            if (x1 <= x0 || y1 <= y0) continue;
            device.PushClipRect({x0, y0, x1 - x0, y1 - y0});
            const auto* texture = static_cast<const engine::Texture*>(cmd.GetTexID());
            // A command's indices count from its own VtxOffset, so the vertex pointer moves on by
            // that much and the count shrinks: with 1000 vertices and an offset of 600, 400 are
            // left.
            device.DrawGeometry(texture, state.Vertices.data() + cmd.VtxOffset, list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                state.Indices.data() + cmd.IdxOffset, static_cast<int>(cmd.ElemCount));
            device.PopClipRect();
        }
    }
    device.SetBlendMode(blend);
}

} // namespace

// Holds only a reference to the device; Start's pass makes one for each call of Draw, so it must
// not be kept longer.
class DrawContext {
public:
    engine::RenderDevice& Device;
};

// Works before Start as well, since containers are not part of the ImGui state. The id is what
// RemoveContainer takes; ids count up and are not reused until Reset.
int DebugPanel::AddContainer(std::string name, std::vector<DebugOption> options) {
    const int id = _nextId++;
    _containers.push_back({id, std::move(name), std::move(options)});
    return id;
}

// An id that is not registered changes nothing.
void DebugPanel::RemoveContainer(int id) {
    std::erase_if(_containers, [id](const Container& c) { return c.Id == id; });
}

// The result points into _containers, so it has to be used up before a container is added or
// removed; Draw asks for a new list in each frame the panel is shown.
std::vector<const DebugOption*> DebugPanel::Listed() {
    struct Entry {
        const DebugOption* Option;
        size_t Order;
    };
    std::vector<Entry> entries;
    size_t order = 0;
    for (const Container& container : _containers)
        for (const DebugOption& option : container.Options) entries.push_back({&option, order++});
    // Named categories by their first sort number, then the options without one.
    auto categoryRank = [&](const std::string& category) {
        int best = 0;
        bool any = false;
        for (const Entry& e : entries)
            if (e.Option->Category == category && (!any || e.Option->Sort < best)) {
                best = e.Option->Sort;
                any = true;
            }
        return best;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const bool aNone = a.Option->Category.empty(), bNone = b.Option->Category.empty();
        // True only when b is the one without a category, which puts such options at the end.
        if (aNone != bNone) return bNone;
        if (a.Option->Category != b.Option->Category) {
            const int ra = categoryRank(a.Option->Category), rb = categoryRank(b.Option->Category);
            if (ra != rb) return ra < rb;
            return a.Option->Category < b.Option->Category;
        }
        // Inside one category the lower sort number comes first and ties keep the order of
        // registration: sort numbers 5, 1, 5 come out as second, first, third.
        if (a.Option->Sort != b.Option->Sort) return a.Option->Sort < b.Option->Sort;
        return a.Order < b.Order;
    });
    std::vector<const DebugOption*> listed;
    listed.reserve(entries.size());
    for (const Entry& e : entries) listed.push_back(e.Option);
    return listed;
}

// A second call without a Stop between does nothing.
void DebugPanel::Start() {
    if (_started) return;
    _started = true;
    IMGUI_CHECKVERSION();
    state.Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    MapKeys(io);
    // A little under the screen's density: every option fits the panel on a phone without scrolling.
    const float scale = std::max(1.0f, 0.8f * engine::Screen::Dpi() / kBaselineDpi);
    StyleColours();
    // Scaling multiplies the sizes already there, so it may run only once per context; each Start
    // makes a new one.
    ImGui::GetStyle().ScaleAllSizes(scale);
    BuildFont(io, scale);
    if (!state.Watching) {
        SDL_AddEventWatch(WatchEvents, nullptr);
        state.Watching = true;
    }
    state.PassId = engine::RenderPipeline::AddPass(kPassOrder, [](engine::RenderDevice& device) {
        DrawContext context{device};
        Draw(context);
    });
    engine::RenderPipeline::EnsureHooked();
}

// The pass and the event watch go first, so neither can run on a destroyed context. The font
// texture is let go after that, with the rest of the state. _open survives, so a panel that was
// open shows again after the next Start.
void DebugPanel::Stop() {
    if (!_started) return;
    _started = false;
    if (state.PassId >= 0) engine::RenderPipeline::RemovePass(state.PassId);
    if (state.Watching) SDL_DelEventWatch(WatchEvents, nullptr);
    if (state.Context != nullptr) ImGui::DestroyContext(state.Context);
    const bool keepOpen = _open;
    state = State{};
    _open = keepOpen;
    _itemRects.clear();
    _windowRect = {};
    // Draw no longer runs to renew this rectangle, so the last one would stay in force without the
    // reset.
    engine::EventSystem::SetOverlayRect({});
}

// Ids start at 1 again, so an id from before must not be used afterwards: it could name a new
// container.
void DebugPanel::Reset() {
    Stop();
    _containers.clear();
    _nextId = 1;
    _open = false;
}

// Gives the place where an item was last drawn, or an empty rectangle for an unknown key. Keys are
// the toggle's label or an option's shown name; the step buttons of a number add "/-" or "/+" to
// it.
engine::Rect DebugPanel::ItemRect(const std::string& key) {
    auto it = _itemRects.find(key);
    return it != _itemRects.end() ? it->second : engine::Rect{};
}

void DebugPanel::Draw(DrawContext& context) {
    if (state.Context == nullptr) return;
    ImGui::SetCurrentContext(state.Context);
    ImGuiIO& io = ImGui::GetIO();
    FeedInput(io, context.Device);
    ImGui::NewFrame();
    // ImGui reports the rectangle of the last item submitted, so this has to be called straight
    // after the item it names.
    auto remember = [](const std::string& key) { _itemRects[key] = ToScreen(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()); };

    const float width = io.DisplaySize.x, height = io.DisplaySize.y;
    const ImGuiStyle& style = ImGui::GetStyle();
    // The switch sits on the left edge, below the open panel and above the banner strip.
    ImGui::SetNextWindowPos(ImVec2(0.0f, height * 0.87f));
    ImGui::SetNextWindowBgAlpha(0.0f);
    ImGui::Begin("##DevToggle", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    // Flipped before _open is tested below, so the panel appears or goes in the same frame as the
    // click.
    if (ImGui::Button(kToggleLabel)) _open = !_open;
    remember(kToggleLabel);
    engine::Rect covered = ItemRect(kToggleLabel);
    ImGui::End();

    _windowRect = {};
    if (_open) {
        // The padding is already scaled. With a padding of 16 on a screen 1080 wide, the panel
        // starts 96 from the top and is 1048 wide.
        const float margin = style.WindowPadding.x;
        ImGui::SetNextWindowPos(ImVec2(margin, margin * 6.0f));
        ImGui::SetNextWindowSize(ImVec2(width - 2.0f * margin, height * 0.80f));
        bool open = true;
        if (ImGui::Begin("Debug options", &open, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                                     ImGuiWindowFlags_NoSavedSettings)) {
            const std::vector<const DebugOption*> listed = Listed();
            std::string category = "\x01"; // no category is named so
            bool headerOpen = true;
            for (const DebugOption* option : listed) {
                // A header is drawn whenever the category differs from the option before, which
                // relies on the order Listed gives. A closed header hides its options until the
                // next change.
                if (option->Category != category) {
                    category = option->Category;
                    headerOpen = ImGui::CollapsingHeader(category.empty() ? "Other" : category.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
                }
                if (!headerOpen) continue;
                const std::string& shown = option->Shown();
                // Labels such as "-", "+" and "##value" repeat for every number, so the option's
                // address is what keeps their ImGui ids apart.
                ImGui::PushID(option);
                switch (option->Type) {
                case DebugOption::Kind::Action:
                    if (ImGui::Button(shown.c_str()) && option->Invoke) option->Invoke();
                    remember(shown);
                    break;
                case DebugOption::Kind::Bool: {
                    // Read from the option in every frame, so a value changed elsewhere in the
                    // game shows here. A missing getter shows false.
                    bool value = option->GetBool ? option->GetBool() : false;
                    if (ImGui::Checkbox(shown.c_str(), &value) && option->SetBool) option->SetBool(value);
                    remember(shown);
                    break;
                }
                case DebugOption::Kind::Int: {
                    int value = option->GetInt ? option->GetInt() : 0;
                    // A step of zero or less counts as 1, so the buttons keep their direction.
                    const int step = std::max(option->Step, 1);
                    if (ImGui::Button("-") && option->SetInt) option->SetInt(value - step);
                    remember(shown + "/-");
                    ImGui::SameLine();
                    ImGui::SetNextItemWidth(width * 0.35f);
                    // Zero steps hide ImGui's own plus and minus buttons. A typed number is passed
                    // on only with Enter.
                    if (ImGui::InputInt("##value", &value, 0, 0, ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll) && option->SetInt) option->SetInt(value);
                    remember(shown);
                    ImGui::SameLine();
                    // Asks the getter again, because value may be out of date after the minus
                    // button or a typed entry in this frame.
                    if (ImGui::Button("+") && option->SetInt) option->SetInt((option->GetInt ? option->GetInt() : 0) + step);
                    remember(shown + "/+");
                    ImGui::SameLine();
                    ImGui::TextUnformatted(shown.c_str());
                    break;
                }
                case DebugOption::Kind::Text: {
                    // Kept by Name, not by the shown text, so two text options need different
                    // names or they share one buffer.
                    auto& buffer = state.TextBuffers[option->Name];
                    bool& editing = state.Editing[option->Name];
                    // While nobody types, the buffer follows the option; during typing a refresh
                    // would overwrite the input. Text of 200 bytes is cut to its first 127.
                    if (!editing) {
                        const std::string current = option->GetText ? option->GetText() : std::string();
                        const size_t n = std::min(current.size(), buffer.size() - 1);
                        std::copy_n(current.data(), n, buffer.data());
                        buffer[n] = '\0';
                    }
                    ImGui::SetNextItemWidth(width * 0.5f);
                    const bool entered = ImGui::InputText("##text", buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
                    remember(shown);
                    // Enter ends the editing at once, so the next frame reloads the buffer and
                    // shows what the option really took over.
                    editing = ImGui::IsItemActive() && !entered;
                    // Leaving the field after a change stores the text just as Enter does.
                    if ((entered || ImGui::IsItemDeactivatedAfterEdit()) && option->SetText) option->SetText(buffer.data());
                    ImGui::SameLine();
                    ImGui::TextUnformatted(shown.c_str());
                    break;
                }
                }
                ImGui::PopID();
            }
            _windowRect = ToScreen(ImGui::GetWindowPos(), ImVec2(ImGui::GetWindowPos().x + ImGui::GetWindowSize().x,
                                                                 ImGui::GetWindowPos().y + ImGui::GetWindowSize().y));
        }
        // ImGui wants End for every Begin, also when Begin returned false, so it stands outside
        // the if.
        ImGui::End();
        if (!open) _open = false;
        // If Begin returned false, _windowRect is still empty and Union leaves just the toggle's
        // rectangle.
        covered = Union(covered, _windowRect);
    }
    engine::EventSystem::SetOverlayRect(covered);

    // On a phone, starting SDL text input can bring up the on-screen keyboard, so it runs only
    // while an ImGui field wants text.
    if (io.WantTextInput != state.TextInputStarted) {
        state.TextInputStarted = io.WantTextInput;
        if (state.TextInputStarted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    // Ends the frame and makes the draw data that Submit reads, so it has to come after the last
    // window.
    ImGui::Render();
    Submit(context.Device);
}

} // namespace platform
