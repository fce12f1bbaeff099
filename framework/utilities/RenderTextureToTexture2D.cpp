/*
 * Picks a readable format for a render texture, then copies its full area into a new texture of
 * the same size, without mipmaps.
 */
#include "framework/utilities/RenderTextureToTexture2D.h"

#include "engine/core/Log.h"

namespace tessmark {

std::shared_ptr<Texture2D> RenderTextureToTexture2D::Convert(RenderTexture* rt) {
    if (rt == nullptr) {
        engine::Log::Error("RenderTextureToTexture2D: no render texture to convert.");
        return nullptr;
    }
    TextureFormat format = TextureFormat::ARGB32;
    switch (rt->Format()) {
    case RenderTextureFormat::ARGB32: format = TextureFormat::ARGB32; break;
    case RenderTextureFormat::ARGBHalf: format = TextureFormat::RGBAHalf; break;
    case RenderTextureFormat::ARGBFloat: format = TextureFormat::RGBAFloat; break;
    case RenderTextureFormat::ARGBInt: format = TextureFormat::RGBA32; break;
    // The ARGB32 set above stays in force and the conversion goes on. RFloat lands here too, so
    // its values are clamped to 0..1 and rounded to steps of 1/255.
    default: engine::Log::Warning("Unsuported RenderTextureFormat."); break;
    }
    return Convert(rt, format);
}

std::shared_ptr<Texture2D> RenderTextureToTexture2D::Convert(RenderTexture* rt, TextureFormat format) {
    auto texture = std::make_shared<Texture2D>(rt->Width(), rt->Height(), format, false);
    // ReadPixels takes no source texture; it reads the static Active, which therefore has to be
    // set before the call.
    RenderTexture::Active = rt;
    texture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(rt->Width()), static_cast<float>(rt->Height())), 0, 0);
    RenderTexture::Active = nullptr;
    return texture;
}

} // namespace tessmark
