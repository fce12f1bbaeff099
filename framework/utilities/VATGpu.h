#pragma once
// Our own stand-ins for the graphics card's compute work used by the vertex-animation bakers: render
// textures with random write access, readable textures, compute buffers and compute shaders whose
// kernels are C++ functions run on the CPU, one call per thread id, over float images.
//  - RenderTexture keeps four floats per pixel, rounded to what its format holds (16-bit floats for
//    ARGBHalf, 1/255 steps for ARGB32), so a baked texture reads back as the card would give it.
//  - A kernel writes a texture only when the texture allows random writes and has been created;
//    writes outside the image are dropped, as on the card.
//  - RenderTexture::Active is the current target; Texture2D::ReadPixels reads from it.
// Content preparation only: nothing here runs per frame in the game.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessmark {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RFloat = 14, ARGBFloat = 11, ARGBInt = 12 };
enum class TextureFormat { ARGB32 = 5, RGBA32 = 4, RGBAHalf = 17, RGBAFloat = 20 };

// A float rounded to the nearest 16-bit float (overflow becomes infinity), back as a float.
float RoundToHalf(float value);

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format);

    std::string Name;
    bool EnableRandomWrite = false;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Depth() const { return _depth; }
    RenderTextureFormat Format() const { return _format; }

    // Makes the image (all zero). Reading or writing before it does nothing.
    bool Create();
    bool IsCreated() const { return _created; }

    // The target that clears and reads act on; nullptr when none.
    static RenderTexture* Active;

    // The image as kept, rounded to the format. Outside the image: zero.
    engine::Vector4 GetPixel(int x, int y) const;
    // A write from a kernel; needs random writes. Outside the image it is dropped.
    void Write(int x, int y, engine::Vector4 value);
    // Fills the image, as a clear of the colour buffer.
    void Fill(engine::Vector4 value);

private:
    engine::Vector4 Store(engine::Vector4 value) const;

    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    bool _created = false;
    std::vector<engine::Vector4> _pixels;
};

// Clears the active render target, as the graphics layer's clear does; logs when none is active.
void ClearActiveRenderTarget(bool clearDepth, bool clearColor, engine::Vector4 color);

// A texture the CPU can read: four floats per pixel, rounded to its format.
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool HasMipChain() const { return _mipChain; }

    // Copies source (in pixels of the active render target) to (destX, destY); without an active
    // target it logs an error and reads nothing.
    void ReadPixels(engine::Rect source, int destX, int destY);
    engine::Vector4 GetPixel(int x, int y) const;

private:
    int _width;
    int _height;
    TextureFormat _format;
    bool _mipChain;
    std::vector<engine::Vector4> _pixels;
};

// A block of count elements of stride bytes handed to a kernel.
class ComputeBuffer {
public:
    ComputeBuffer(int count, int stride);

    int Count() const { return _count; }
    int Stride() const { return _stride; }

    // Copies the elements in; a type whose size is not the stride, or more elements than the
    // buffer holds, is logged and refused.
    template <class T>
    void SetData(const std::vector<T>& data) {
        SetBytes(data.data(), sizeof(T), data.size());
    }
    // Element i as T; T must be the stride's size (checked), i inside the buffer.
    template <class T>
    T Get(int index) const {
        T value{};
        if (sizeof(T) == static_cast<size_t>(_stride) && index >= 0 && index < _count)
            std::memcpy(&value, _bytes.data() + static_cast<size_t>(index) * sizeof(T), sizeof(T));
        return value;
    }

    // Frees the data; the buffer is empty afterwards.
    void Release();
    bool IsReleased() const { return _released; }

private:
    void SetBytes(const void* data, size_t elementSize, size_t count);

    int _count;
    int _stride;
    bool _released = false;
    std::vector<std::byte> _bytes;
};

struct ThreadId {
    uint32_t x = 0, y = 0, z = 0;
};

// A compute program: named kernels with their thread-group sizes, and the values bound to them.
class ComputeShader {
public:
    class Bindings;
    using KernelBody = std::function<void(const Bindings& bindings, ThreadId id)>;

    explicit ComputeShader(std::string name) : Name(std::move(name)) {}
    std::string Name;

    void AddKernel(std::string name, uint32_t groupX, uint32_t groupY, uint32_t groupZ, KernelBody body);

    // The kernel's index, or -1 with an error naming the kernel and the shader.
    int FindKernel(const std::string& name) const;
    void GetKernelThreadGroupSizes(int kernel, uint32_t& x, uint32_t& y, uint32_t& z) const;

    void SetInt(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetBuffer(int kernel, const std::string& name, ComputeBuffer* buffer);
    void SetTexture(int kernel, const std::string& name, RenderTexture* texture);

    // Runs the kernel once per thread of groupsX x groupsY x groupsZ groups of its group size.
    // A texture bound without random writes is refused with an error and nothing runs.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

    // What a kernel sees while it runs.
    class Bindings {
    public:
        int GetInt(const std::string& name) const;
        bool GetBool(const std::string& name) const;
        const ComputeBuffer* GetBuffer(const std::string& name) const;
        RenderTexture* GetTexture(const std::string& name) const;

    private:
        friend class ComputeShader;
        const ComputeShader* _shader = nullptr;
        int _kernel = -1;
    };

    // How many kernel calls the last dispatch made (threads started, inside the image or not).
    uint64_t LastDispatchThreads() const { return _lastDispatchThreads; }

private:
    struct Kernel {
        std::string Name;
        uint32_t GroupX, GroupY, GroupZ;
        KernelBody Body;
        std::vector<std::pair<std::string, ComputeBuffer*>> Buffers;
        std::vector<std::pair<std::string, RenderTexture*>> Textures;
    };
    bool IsKernel(int kernel) const;

    std::vector<Kernel> _kernels;
    std::vector<std::pair<std::string, int>> _ints;
    uint64_t _lastDispatchThreads = 0;
};

} // namespace tessmark
