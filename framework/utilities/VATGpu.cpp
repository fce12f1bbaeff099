/*
 * Models render textures, readable textures, compute buffers and compute shaders in CPU memory.
 * Values and resources are bound to a shader by name, then Dispatch calls the kernel body once per
 * thread, and the body looks them up through Bindings. Render textures round what is written to
 * the precision of their format, and they hold no pixels until Create succeeds. Clearing and
 * ReadPixels both work on the static RenderTexture::Active, so it has to be set before either.
 */
#include "framework/utilities/VATGpu.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tessmark {

using engine::Vector4;

// Rounds a float to the nearest value a 16-bit float can hold, ties going to even in the default
// rounding mode. NaN and infinities pass through unchanged.
float RoundToHalf(float value) {
    if (!std::isfinite(value)) return value;
    const float magnitude = std::fabs(value);
    // The largest half is 65504 and the next step would be 65536; 65520 lies midway and already
    // rounds up to infinity.
    if (magnitude >= 65520.0f) return std::copysign(INFINITY, value); // past the largest half
    // This is 2^-14, the smallest normal half. Below it the spacing no longer shrinks with the
    // exponent, so a fixed step is used.
    if (magnitude < 6.103515625e-05f) {
        // Subnormal halves: steps of 2^-24.
        const float step = 5.9604644775390625e-08f;
        return std::nearbyint(value / step) * step;
    }
    // Normal halves keep 10 bits of mantissa: round to a step of 2^(exponent - 10).
    int exponent = 0;
    std::frexp(magnitude, &exponent); // magnitude = m * 2^exponent, m in [0.5, 1)
    // The 11 instead of 10 makes up for frexp's mantissa lying below 1. For 3.3 the exponent is 2
    // and the step 2^-9; 3.3 / step = 1689.6 rounds to 1690, giving 3.30078125.
    const float step = std::ldexp(1.0f, exponent - 11);
    return std::copysign(std::nearbyint(magnitude / step) * step, value);
}

namespace {
// Limits to 0..1 and rounds to one of 256 levels: 0.5 gives 127.5, which rounds to 128 and comes
// back as about 0.502.
float ToByteStep(float value) { return std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f) / 255.0f; }
Vector4 Each(Vector4 v, float (*f)(float)) { return {f(v.x), f(v.y), f(v.z), f(v.w)}; }
// Drops the fraction towards zero, so -2.7 becomes -2. NaN and infinities have no whole part and
// become 0.
float Truncate(float value) { return std::isfinite(value) ? std::trunc(value) : 0.0f; }
float Same(float value) { return value; }
} // namespace

// A plain pointer that owns nothing: a texture must be taken out of here before it is destroyed.
RenderTexture* RenderTexture::Active = nullptr;

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _depth(depth), _format(format) {}

bool RenderTexture::Create() {
    if (_width == 0 || _height == 0) {
        engine::Log::Error("RenderTexture '" + Name + "' of size " + std::to_string(_width) + "x" + std::to_string(_height) +
                           " cannot be created.");
        return false;
    }
    // Pixels are allocated on the first success only; calling Create again keeps the contents.
    if (!_created) _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Vector4{});
    _created = true;
    return true;
}

// Converts a value to what the format can hold, for both Write and Fill. RFloat keeps x and zeroes
// the rest; formats not listed, such as ARGBFloat, store the value unchanged.
Vector4 RenderTexture::Store(Vector4 value) const {
    switch (_format) {
    case RenderTextureFormat::ARGBHalf: return Each(value, RoundToHalf);
    case RenderTextureFormat::ARGB32: return Each(value, ToByteStep);
    case RenderTextureFormat::ARGBInt: return Each(value, Truncate);
    case RenderTextureFormat::RFloat: return {value.x, 0.0f, 0.0f, 0.0f};
    default: return Each(value, Same);
    }
}

Vector4 RenderTexture::GetPixel(int x, int y) const {
    if (!_created || x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void RenderTexture::Write(int x, int y, Vector4 value) {
    // Such writes are dropped without a message. A bound texture that lacks write access or was
    // not created is reported earlier, by Dispatch.
    if (!_created || !EnableRandomWrite || x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = Store(value);
}

// Does not ask for EnableRandomWrite, so a plain render target can be cleared too.
void RenderTexture::Fill(Vector4 value) {
    if (_created) std::fill(_pixels.begin(), _pixels.end(), Store(value));
}

void ClearActiveRenderTarget(bool clearDepth, bool clearColor, Vector4 color) {
    (void)clearDepth; // the stand-in targets carry no depth buffer
    if (RenderTexture::Active == nullptr) {
        engine::Log::Error("Clear without an active render target.");
        return;
    }
    if (clearColor) RenderTexture::Active->Fill(color);
}

// The pixel storage is sized from the clamped _width and _height, so those members must be
// declared before _pixels.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _format(format), _mipChain(mipChain),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height)) {}

// Copies a rectangle of the active target without flipping or scaling; fractions in the rectangle
// are cut off. Pixels falling outside this texture are skipped: four columns copied to destX 2 of
// a texture 4 wide fill columns 2 and 3.
void Texture2D::ReadPixels(engine::Rect source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::Active;
    if (target == nullptr) {
        engine::Log::Error("ReadPixels without an active render target.");
        return;
    }
    const int sourceX = static_cast<int>(source.x), sourceY = static_cast<int>(source.y);
    const int width = static_cast<int>(source.width), height = static_cast<int>(source.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int tx = destX + x, ty = destY + y;
            if (tx < 0 || ty < 0 || tx >= _width || ty >= _height) continue;
            Vector4 value = target->GetPixel(sourceX + x, sourceY + y);
            // The value already has the target's precision and is now rounded to this texture's
            // own. RGBAFloat keeps it as it is.
            if (_format == TextureFormat::RGBAHalf) value = Each(value, RoundToHalf);
            else if (_format == TextureFormat::ARGB32 || _format == TextureFormat::RGBA32) value = Each(value, ToByteStep);
            _pixels[static_cast<size_t>(ty) * static_cast<size_t>(_width) + static_cast<size_t>(tx)] = value;
        }
    }
}

Vector4 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

ComputeBuffer::ComputeBuffer(int count, int stride)
    : _count(std::max(count, 0)), _stride(std::max(stride, 0)),
      _bytes(static_cast<size_t>(_count) * static_cast<size_t>(_stride)) {}

void ComputeBuffer::SetBytes(const void* data, size_t elementSize, size_t count) {
    if (_released) {
        engine::Log::Error("ComputeBuffer: SetData on a released buffer.");
        return;
    }
    // The element size must equal the stride exactly, but fewer elements than the capacity are
    // accepted; the bytes after them keep their old contents.
    if (elementSize != static_cast<size_t>(_stride) || count > static_cast<size_t>(_count)) {
        engine::Log::Error("ComputeBuffer: SetData of " + std::to_string(count) + " elements of " +
                           std::to_string(elementSize) + " bytes into " + std::to_string(_count) + " of " +
                           std::to_string(_stride) + " bytes.");
        return;
    }
    // An empty upload skips memcpy, which must not be given null pointers even for zero bytes.
    if (count > 0) std::memcpy(_bytes.data(), data, count * elementSize);
}

// Final for this buffer: later SetBytes calls are refused. Swapping in an empty count also keeps
// the size in step with the cleared bytes.
void ComputeBuffer::Release() {
    _released = true;
    _count = 0;
    _bytes.clear();
    _bytes.shrink_to_fit();
}

void ComputeShader::AddKernel(std::string name, uint32_t groupX, uint32_t groupY, uint32_t groupZ, KernelBody body) {
    // A group size of 0 is raised to 1. Kernels are appended, so indexes handed out earlier stay
    // valid.
    _kernels.push_back(Kernel{std::move(name), std::max(groupX, 1u), std::max(groupY, 1u), std::max(groupZ, 1u),
                              std::move(body), {}, {}});
}

int ComputeShader::FindKernel(const std::string& name) const {
    for (size_t i = 0; i < _kernels.size(); ++i)
        if (_kernels[i].Name == name) return static_cast<int>(i);
    engine::Log::Error("Kernel '" + name + "' not found in compute shader '" + Name + "'.");
    // The -1 fails IsKernel, so later SetBuffer and SetTexture calls with it do nothing and
    // Dispatch logs an error.
    return -1;
}

bool ComputeShader::IsKernel(int kernel) const { return kernel >= 0 && static_cast<size_t>(kernel) < _kernels.size(); }

void ComputeShader::GetKernelThreadGroupSizes(int kernel, uint32_t& x, uint32_t& y, uint32_t& z) const {
    if (!IsKernel(kernel)) {
        // An unknown kernel answers zeros, so a caller dividing by these sizes must rule that out
        // first.
        x = y = z = 0;
        return;
    }
    x = _kernels[kernel].GroupX;
    y = _kernels[kernel].GroupY;
    z = _kernels[kernel].GroupZ;
}

namespace {
// Replaces the value of a name already in the list, so a name occurs once and the latest binding
// wins.
template <class V>
void Bind(std::vector<std::pair<std::string, V>>& list, const std::string& name, V value) {
    for (auto& [key, bound] : list)
        if (key == name) {
            bound = value;
            return;
        }
    list.emplace_back(name, value);
}
template <class V>
V Find(const std::vector<std::pair<std::string, V>>& list, const std::string& name, V none) {
    for (const auto& [key, bound] : list)
        if (key == name) return bound;
    return none;
}
} // namespace

void ComputeShader::SetInt(const std::string& name, int value) { Bind(_ints, name, value); }
// Shares the list of SetInt: an int and a bool of the same name overwrite each other.
void ComputeShader::SetBool(const std::string& name, bool value) { Bind(_ints, name, value ? 1 : 0); }

// Bindings belong to one kernel, so a buffer used by two kernels is set for both. The pointer is
// stored without ownership; the buffer must still exist when a dispatched body uses it.
void ComputeShader::SetBuffer(int kernel, const std::string& name, ComputeBuffer* buffer) {
    if (IsKernel(kernel)) Bind(_kernels[kernel].Buffers, name, buffer);
}

void ComputeShader::SetTexture(int kernel, const std::string& name, RenderTexture* texture) {
    if (IsKernel(kernel)) Bind(_kernels[kernel].Textures, name, texture);
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    // Reset first, so a refused dispatch leaves a count of 0.
    _lastDispatchThreads = 0;
    if (!IsKernel(kernel)) {
        engine::Log::Error("Dispatch of an unknown kernel in compute shader '" + Name + "'.");
        return;
    }
    // This reference points into _kernels, so a kernel body must not add kernels to the same
    // shader.
    const Kernel& k = _kernels[kernel];
    for (const auto& [name, texture] : k.Textures) {
        // All textures are checked before the first thread runs, so a refused dispatch has written
        // nothing. A null texture passes and reaches the body as null.
        if (texture != nullptr && (!texture->EnableRandomWrite || !texture->IsCreated())) {
            engine::Log::Error("Compute shader '" + Name + "': texture '" + name + "' (" + texture->Name +
                               ") is bound for writing without random write access.");
            return;
        }
    }
    Bindings bindings;
    bindings._shader = this;
    bindings._kernel = kernel;
    // Groups times group size: 3 groups of 8 give 24 threads, with x running from 0 to 23.
    // Negative group counts become 0 and run nothing.
    const uint32_t nx = static_cast<uint32_t>(std::max(groupsX, 0)) * k.GroupX;
    const uint32_t ny = static_cast<uint32_t>(std::max(groupsY, 0)) * k.GroupY;
    const uint32_t nz = static_cast<uint32_t>(std::max(groupsZ, 0)) * k.GroupZ;
    // Threads run one after another, x fastest, so a later one sees what earlier ones wrote.
    for (uint32_t z = 0; z < nz; ++z)
        for (uint32_t y = 0; y < ny; ++y)
            for (uint32_t x = 0; x < nx; ++x) k.Body(bindings, ThreadId{x, y, z});
    // The cast comes first so that the product is computed in 64 bits.
    _lastDispatchThreads = static_cast<uint64_t>(nx) * ny * nz;
}

// A name that was not set reads as 0, and as false through GetBool.
int ComputeShader::Bindings::GetInt(const std::string& name) const { return Find(_shader->_ints, name, 0); }
bool ComputeShader::Bindings::GetBool(const std::string& name) const { return Find(_shader->_ints, name, 0) != 0; }
const ComputeBuffer* ComputeShader::Bindings::GetBuffer(const std::string& name) const {
    // The type is spelled out because nullptr alone would make the deduction of V conflict.
    return Find<ComputeBuffer*>(_shader->_kernels[_kernel].Buffers, name, nullptr);
}
RenderTexture* ComputeShader::Bindings::GetTexture(const std::string& name) const {
    return Find<RenderTexture*>(_shader->_kernels[_kernel].Textures, name, nullptr);
}

} // namespace tessmark
