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
    if (word >= bits.size()) bits.resize(word + 1, 0u);
    bits[word] |= 1u << (index & BitSize);
}

void BitSet::ClearBit(int index) {
    if (index < 0) return;
    const size_t word = static_cast<size_t>(index >> ByteSize);
    if (word < bits.size()) bits[word] &= ~(1u << (index & BitSize));
}

bool BitSet::HasBit(int index) const {
    if (index < 0) return false;
    const size_t word = static_cast<size_t>(index >> ByteSize);
    return word < bits.size() && (bits[word] & (1u << (index & BitSize))) != 0;
}

bool BitSet::IsEmpty() const {
    return std::all_of(bits.begin(), bits.end(), [](uint32_t word) { return word == 0u; });
}

void BitSet::ClearAll() { std::fill(bits.begin(), bits.end(), 0u); }

bool BitSet::IsSubsetOf(const BitSet& other) const {
    const size_t shared = std::min(bits.size(), other.bits.size());
    for (size_t j = 0; j < shared; ++j)
        if ((bits[j] & ~other.bits[j]) != 0) return false;
    for (size_t j = shared; j < bits.size(); ++j)
        if (bits[j] != 0) return false;
    return true;
}

bool BitSet::IsIntersectWith(const BitSet& other) const {
    const size_t shared = std::min(bits.size(), other.bits.size());
    for (size_t j = 0; j < shared; ++j)
        if ((bits[j] & other.bits[j]) != 0) return true;
    return false;
}

} // namespace tessmark
