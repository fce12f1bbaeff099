/*
 * Edits and scans the word array: an index shifted right by five picks the word, and its low five
 * bits pick the bit inside.
 */
#include "framework/core/BitSet.h"

#include "framework/utilities/ArgumentError.h"

#include <algorithm>

namespace tessmark {

void BitSet::SetBit(int index) {
    if (index < 0) {
        ArgumentError::OutOfRange("index", index);
        return;
    }
    const size_t word = static_cast<size_t>(index >> ByteSize);
    // Index 70 means word 2, bit 6, so a one-word set first grows to three words, the new ones
    // zero.
    if (word >= bits.size()) bits.resize(word + 1, 0u);
    bits[word] |= 1u << (index & BitSize);
}

void BitSet::ClearBit(int index) {
    if (index < 0) return;
    const size_t word = static_cast<size_t>(index >> ByteSize);
    if (word < bits.size()) bits[word] &= ~(1u << (index & BitSize));
}

bool BitSet::IsEmpty() const {
    return std::all_of(bits.begin(), bits.end(), [](uint32_t word) { return word == 0u; });
}

void BitSet::ClearAll() { std::fill(bits.begin(), bits.end(), 0u); }

} // namespace tessmark
