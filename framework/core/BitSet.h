#pragma once
// A growable set of small non-negative ints in 32-bit words: an entity's component bits and an
// archetype's masks. Setting a bit beyond the words grows the array; clearing one beyond is a no-op.
// Sets of different word counts compare as if the shorter one were padded with zero words.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessmark {

class BitSet {
public:
    // Shift from a bit index to its word, and the mask of the bit's place within the word.
    static constexpr int ByteSize = 5;
    static constexpr int BitSize = 31;

    BitSet() : bits(1, 0u) {}

    void SetBit(int index);
    void ClearBit(int index);
    bool HasBit(int index) const {
        if (index < 0) return false;
        const size_t word = static_cast<size_t>(index >> ByteSize);
        return word < bits.size() && (bits[word] & (1u << (index & BitSize))) != 0;
    }
    // No bit set, whatever the number of words.
    bool IsEmpty() const;
    void ClearAll();
    // Every bit of this set is in other.
    // Inline: the late-step re-match asks these for every changed entity and every archetype.
    bool IsSubsetOf(const BitSet& other) const {
        const size_t shared = bits.size() < other.bits.size() ? bits.size() : other.bits.size();
        for (size_t j = 0; j < shared; ++j)
            if ((bits[j] & ~other.bits[j]) != 0) return false;
        for (size_t j = shared; j < bits.size(); ++j)
            if (bits[j] != 0) return false;
        return true;
    }
    bool IsIntersectWith(const BitSet& other) const {
        const size_t shared = bits.size() < other.bits.size() ? bits.size() : other.bits.size();
        for (size_t j = 0; j < shared; ++j)
            if ((bits[j] & other.bits[j]) != 0) return true;
        return false;
    }
    size_t WordCount() const { return bits.size(); }

    std::vector<uint32_t> bits;
};

} // namespace tessmark
