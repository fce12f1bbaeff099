/*
 * Builds one sorted triangle list per camera, submits it to the device and then runs the
 * registered passes on top. DrawFrame calls BuildWorldList for one camera after another; both work
 * on a single static State, whose scratch vectors are reused from frame to frame. The cameras
 * share the queue of instanced calls, so it is emptied only after the last one. Passes added or
 * removed during the pass loop are parked or flagged, and settled when the loop ends. RenderFrame
 * adds the Present and is what the player loop calls.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace engine {

namespace {
struct PassEntry {
    int Id;
    int Order;
    RenderPipeline::Pass Callback;
    bool Removed = false;
};

struct SortItem {
    int SortingLayer;
    int SortingOrder;
    float Z;
    uint64_t Sequence;
    Renderer* RendererRef; // nullptr: an instanced call
    int CallIndex;
};

struct State {
    std::vector<PassEntry> Passes;
    std::vector<PassEntry> Added; // while drawing
    int NextPassId = 0;
    bool Drawing = false;
    bool Hooked = false;
    int HookId = 0;
    uint64_t HookedGeneration = 0;
    std::vector<Camera*> Cameras;
    std::vector<SortItem> Items;
    DrawList World;
    PipelineStats Stats;
};

State& S() {
    static State state;
    return state;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// With orders 0, 5, 10 in the list, a new 5 goes in at index 2, just before the 10.
void InsertPass(std::vector<PassEntry>& passes, PassEntry entry) {
    // After every pass of the same or a lower order: equal orders keep the order they came in.
    auto at = std::upper_bound(passes.begin(), passes.end(), entry.Order,
                               [](int order, const PassEntry& p) { return order < p.Order; });
    passes.insert(at, std::move(entry));
}

// std::sort is not stable, so the sequence settles full ties; without it equal items could swap
// places between frames.
bool DrawsBefore(const SortItem& a, const SortItem& b) {
    if (a.SortingLayer != b.SortingLayer) return a.SortingLayer < b.SortingLayer;
    if (a.SortingOrder != b.SortingOrder) return a.SortingOrder < b.SortingOrder;
    // Farther (larger z) first, so nearer things land on top.
    if (a.Z != b.Z) return a.Z > b.Z;
    return a.Sequence < b.Sequence;
}

// Rounds the edges, not the size, so viewports that share an edge meet without a gap: widths of
// 270.5 side by side give 0 to 271 and 271 to 541. The y flip makes the upper screen edge the
// device top.
ClipRect DeviceViewport(const Camera& camera) {
    Rect r = camera.PixelRect();
    int x0 = static_cast<int>(std::lround(r.x));
    int x1 = static_cast<int>(std::lround(r.x + r.width));
    int top = static_cast<int>(std::lround(Screen::DeviceY(r.y + r.height)));
    int bottom = static_cast<int>(std::lround(Screen::DeviceY(r.y)));
    return {x0, top, x1 - x0, bottom - top};
}
} // namespace

int RenderPipeline::AddPass(int order, Pass pass) {
    State& s = S();
    PassEntry entry{++s.NextPassId, order, std::move(pass)};
    int id = entry.Id;
    if (s.Drawing) s.Added.push_back(std::move(entry));
    else InsertPass(s.Passes, std::move(entry));
    EnsureHooked();
    return id;
}

// Flags first and erases only outside the pass loop, because erasing there would invalidate its
// iterators and could destroy the callback that is running. A flagged pass whose turn has not come
// is skipped. An unknown id changes nothing.
void RenderPipeline::RemovePass(int id) {
    State& s = S();
    for (PassEntry& p : s.Added)
        if (p.Id == id) p.Removed = true;
    for (PassEntry& p : s.Passes)
        if (p.Id == id) p.Removed = true;
    if (!s.Drawing)
        s.Passes.erase(std::remove_if(s.Passes.begin(), s.Passes.end(), [](const PassEntry& p) { return p.Removed; }),
                       s.Passes.end());
}

// Leaves its sorted items in the shared state, where DrawFrame counts them afterwards. It reads
// the instanced queue without emptying it.
void RenderPipeline::BuildWorldList(const Camera& camera, DrawList& out) {
    State& s = S();
    out.Clear();
    s.Items.clear();
    uint32_t mask = camera.CullingMask;
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. A mask of 5 shows layers 0 and 2.
    auto visible = [mask](int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; };
    for (Renderer* renderer : Renderer::Enabled()) {
        if (!visible(renderer->GetGameObject()->Layer)) continue;
        s.Items.push_back({renderer->SortingLayer, renderer->SortingOrder, renderer->SortingZ(),
                           renderer->EnableSequence(), renderer, -1});
    }
    int calls = Graphics::QueuedCallCount();
    for (int i = 0; i < calls; ++i) {
        Graphics::QueuedCallInfo info = Graphics::QueuedCallAt(i);
        if (!visible(info.Layer)) continue;
        // Instanced calls come after renderers on a tie, in the order they were queued.
        s.Items.push_back({info.SortingLayer, info.SortingOrder, info.Z, (uint64_t{1} << 62) + static_cast<uint64_t>(i),
                           nullptr, i});
    }
    std::sort(s.Items.begin(), s.Items.end(), DrawsBefore);

    RenderContext context;
    context.CameraRef = &camera;
    context.WorldToDevice = camera.WorldToDeviceMatrix();
    context.VisibleWorld = camera.VisibleWorldRect();
    ClipRect viewport = DeviceViewport(camera);
    context.DeviceBounds = Rect(static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                                static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    // OrthographicSize is half the visible height: 960 pixels at size 5 give 960 / 10 = 96 pixels
    // per unit. The lower bound prevents a division by zero.
    context.PixelsPerUnit = camera.PixelRect().height / (2.0f * std::max(camera.OrthographicSize, 1e-6f));
    for (const SortItem& item : s.Items) {
        if (item.RendererRef != nullptr) item.RendererRef->Draw(context, out);
        else Graphics::DrawQueuedCall(item.CallIndex, context, out);
    }
}

void RenderPipeline::DrawFrame(RenderDevice& device) {
    State& s = S();
    PipelineStats stats;
    double start = Now();

    // Sorts a copy by Depth, lowest first, so the camera registry keeps its own order.
    s.Cameras.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    // Insertion sort: stable like std::stable_sort, but without its temporary buffer, and cameras are few.
    for (size_t i = 1; i < s.Cameras.size(); ++i)
        for (size_t j = i; j > 0 && s.Cameras[j]->Depth < s.Cameras[j - 1]->Depth; --j) std::swap(s.Cameras[j], s.Cameras[j - 1]);
    // Runs before any clip is pushed. With no camera at all the frame is still cleared, to black.
    if (s.Cameras.empty() || s.Cameras.front()->ClearFlags != CameraClearFlags::SolidColor)
        device.Clear(Color::Black());
    else
        device.Clear(s.Cameras.front()->BackgroundColor);

    for (size_t i = 0; i < s.Cameras.size(); ++i) {
        const Camera& camera = *s.Cameras[i];
        ClipRect viewport = DeviceViewport(camera);
        if (viewport.width <= 0 || viewport.height <= 0) continue;
        device.PushClipRect(viewport);
        // The first camera's colour was already used for the clear; a later one fills just its own
        // viewport, over what earlier cameras drew there.
        if (i > 0 && camera.ClearFlags == CameraClearFlags::SolidColor)
            device.FillRect({static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                             static_cast<float>(viewport.width), static_cast<float>(viewport.height)},
                            camera.BackgroundColor);
        BuildWorldList(camera, s.World);
        device.Submit(s.World);
        device.PopClipRect();
        ++stats.Cameras;
        // Totals add up per camera, so an item seen by two cameras counts twice.
        stats.Renderers += static_cast<int>(s.Items.size());
        stats.Triangles += s.World.TriangleCount();
    }
    // Take the count before emptying the queue.
    stats.InstancedCalls = Graphics::QueuedCallCount();
    Graphics::ClearQueue();
    double worldEnd = Now();

    // From here AddPass appends to Added, so Passes cannot reallocate under the loop.
    s.Drawing = true;
    for (PassEntry& pass : s.Passes)
        if (!pass.Removed && pass.Callback) pass.Callback(device);
    s.Drawing = false;
    s.Passes.erase(std::remove_if(s.Passes.begin(), s.Passes.end(), [](const PassEntry& p) { return p.Removed; }),
                   s.Passes.end());
    // Passes added and removed again within the same loop are dropped here without ever running.
    if (!s.Added.empty()) {
        for (PassEntry& p : s.Added)
            if (!p.Removed) InsertPass(s.Passes, std::move(p));
        s.Added.clear();
    }

    stats.WorldSeconds = worldEnd - start;
    stats.PassSeconds = Now() - worldEnd;
    // Stored last, so a pass that asks for LastStats gets the previous frame's numbers.
    s.Stats = stats;
}

void RenderPipeline::RenderFrame() {
    RenderDevice* device = RenderDevice::Current();
    // Without a device the queue is still emptied, or calls would pile up frame after frame.
    if (device == nullptr || !device->IsOpen()) {
        Graphics::ClearQueue();
        return;
    }
    DrawFrame(*device);
    device->Present();
}

void RenderPipeline::EnsureHooked() {
    State& s = S();
    if (s.Hooked && s.HookedGeneration == PlayerLoop::Generation()) return;
    s.HookId = PlayerLoop::AddCallback(LoopTiming::Render, [] { RenderFrame(); });
    s.Hooked = true;
    s.HookedGeneration = PlayerLoop::Generation();
}

bool RenderPipeline::IsHooked() { return S().Hooked && S().HookedGeneration == PlayerLoop::Generation(); }

const PipelineStats& RenderPipeline::LastStats() { return S().Stats; }

// Must not be called from a pass, since it clears the list being walked. The callback is removed
// only if the loop generation still matches, as the stored id belongs to that generation. Pass ids
// keep counting up, so an old id never matches a new pass.
void RenderPipeline::Reset() {
    State& s = S();
    s.Passes.clear();
    s.Added.clear();
    if (IsHooked()) PlayerLoop::RemoveCallback(s.HookId);
    s.Hooked = false;
    Graphics::ClearQueue();
}

} // namespace engine
