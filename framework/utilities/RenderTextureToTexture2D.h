#pragma once
// Copies a render texture into a texture the CPU can read, in the readable format that matches the
// render texture's (8-bit, 16-bit float or 32-bit float channels). The copy is read through the
// active render target, which is left cleared (none) afterwards.
#include "framework/utilities/VATGpu.h"

#include <memory>

namespace tessmark {

class RenderTextureToTexture2D {
public:
    // nullptr, with an error, for no render texture. An unknown format is warned about and read as
    // 8-bit ARGB.
    static std::shared_ptr<Texture2D> Convert(RenderTexture* rt);

private:
    static std::shared_ptr<Texture2D> Convert(RenderTexture* rt, TextureFormat format);
};

} // namespace tessmark
