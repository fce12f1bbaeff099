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
    bool HasBit(int index) const;
    // No bit set, whatever the number of words.
    bool IsEmpty() const;
    void ClearAll();
    // Every bit of this set is in other.
    bool IsSubsetOf(const BitSet& other) const;
    bool IsIntersectWith(const BitSet& other) const;
    size_t WordCount() const { return bits.size(); }

    std::vector<uint32_t> bits;
};

} // namespace tessmark
