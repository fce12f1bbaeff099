#pragma once
// A seeded, deterministic mutator of JSON text: the same seed and base text always give the same
// input, on every machine, so a failure found in CI is replayed from its seed alone.
// Each input gets one to three edits, chosen among byte-level ones (bit flips, truncation, span
// deletion and duplication, invalid UTF-8) and token-level ones that keep the text mostly JSON so
// it reaches the readers behind the parser (wrong types, huge and non-finite numbers, deep nesting,
// long strings and long arrays).
#include <cstdint>
#include <string>
#include <string_view>

namespace game::fuzz {

// splitmix64: tiny, and its sequence is fixed by its definition (the standard distributions are not).
class FuzzRandom {
public:
    explicit FuzzRandom(uint64_t seed) : _state(seed) {}
    uint64_t Next();
    // Uniform in [0, bound); bound 0 answers 0.
    uint64_t Below(uint64_t bound);
    bool Chance(int percent) { return Below(100) < static_cast<uint64_t>(percent); }

private:
    uint64_t _state;
};

class Mutator {
public:
    // The edits, also used to name an input in a report.
    enum class Edit {
        BitFlip,
        Truncate,
        DeleteSpan,
        DuplicateSpan,
        WrongType,
        HugeNumber,
        DeepNesting,
        InvalidUtf8,
        LongString,
        LongArray,
        Count
    };

    // The largest nesting an edit makes (a million levels, as a hostile file can hold).
    static constexpr int kMaxDepth = 1'000'000;
    // The longest string an edit makes: 1 MiB.
    static constexpr size_t kMaxStringBytes = 1u << 20;
    // The longest array an edit makes.
    static constexpr size_t kMaxArrayLength = 100'000;

    // The input of the seed: base with its edits applied; edits lists their names ("HugeNumber+Truncate").
    static std::string Mutate(std::string_view base, uint64_t seed, std::string* edits = nullptr);

    static const char* Name(Edit edit);
};

} // namespace game::fuzz
