#pragma once
// Font Awesome 4.7 code points of the flat chrome glyphs the screens use, for IconAtlas::Symbol.
namespace engine::SymbolGlyph {

inline constexpr char32_t Close = 0xF00D;      // times
inline constexpr char32_t Back = 0xF053;       // chevron-left
inline constexpr char32_t Forward = 0xF054;    // chevron-right
inline constexpr char32_t Settings = 0xF013;   // cog
inline constexpr char32_t SoundOn = 0xF028;    // volume-up
inline constexpr char32_t SoundOff = 0xF026;   // volume-off
inline constexpr char32_t Music = 0xF001;      // music
inline constexpr char32_t Vibration = 0xF10B;  // mobile
inline constexpr char32_t Info = 0xF05A;       // info-circle
inline constexpr char32_t Check = 0xF00C;      // check
inline constexpr char32_t Lock = 0xF023;       // lock
inline constexpr char32_t Play = 0xF04B;       // play

} // namespace engine::SymbolGlyph
