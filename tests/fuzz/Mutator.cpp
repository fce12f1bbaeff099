/*
 * Damages a text with one to three random edits, to give a reader input that is nearly right. Some
 * edits work on bare bytes; others find JSON values with ValueStarts and ValueEnd and replace or
 * break one of them. Each edit works on the result of the one before, so these scanners must cope
 * with text that is no longer JSON. All choices come from one FuzzRandom made from the seed, so
 * the same base and seed give the same text, and adding or reordering a draw changes what existing
 * seeds produce.
 */
#include "tests/fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace game::fuzz {
namespace {

// 8 MB: the most text a long-array edit adds, so one input stays quick to write and read.
constexpr size_t kMaxArrayBytes = 8u << 20;

// Judges by the first byte alone, so a broken word such as "nope" counts as a value too.
bool StartsValue(char c) {
    return c == '"' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n' || c == '[' || c == '{';
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Where each JSON value starts: right after '[', ':' or ',' outside strings (and at the very start).
std::vector<size_t> ValueStarts(std::string_view text) {
    std::vector<size_t> starts;
    bool inString = false;
    bool expectValue = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        // Skipped before expectValue is updated, so a value after a colon and spaces is still
        // found.
        if (IsSpace(c)) continue;
        if (expectValue && StartsValue(c)) starts.push_back(i);
        // A key after a comma is taken as well: {"a":1,"b":2} gives the starts 0, 5, 7 and 11.
        expectValue = c == '[' || c == ':' || c == ',';
        if (c == '"') inString = true;
    }
    return starts;
}

// One past the end of the value starting at start (the end of the text when it does not close).
size_t ValueEnd(std::string_view text, size_t start) {
    const char first = text[start];
    if (first == '"') {
        for (size_t i = start + 1; i < text.size(); ++i) {
            if (text[i] == '\\') ++i;
            else if (text[i] == '"') return i + 1;
        }
        return text.size();
    }
    // Either closing bracket lowers the depth, whatever its kind. For [1,[2]] the depth goes 1, 2,
    // 1, 0 and the end is 7.
    if (first == '[' || first == '{') {
        int depth = 0;
        bool inString = false;
        for (size_t i = start; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\') ++i;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    size_t i = start;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-' || text[i] == '+' || text[i] == '.'))
        ++i;
    // Keeps the span at least one byte long even if the loop accepts nothing at start.
    return std::max(i, start + 1);
}

// A half-open byte range, End being one past the last byte. It holds for the text it was taken
// from, and an edit of that text makes it stale.
struct Span {
    size_t Start = 0;
    size_t End = 0;
};

// A random value of the kind accepted (all values when accept is empty).
template <class Accept>
bool PickValue(std::string_view text, FuzzRandom& random, Accept accept, Span& span) {
    // The starts are collected anew for each pick, since an earlier edit may have moved them. With
    // no match the span stays untouched and no random number is drawn, so a caller can try again
    // with a wider filter.
    std::vector<size_t> starts = ValueStarts(text);
    std::erase_if(starts, [&](size_t at) { return !accept(text[at]); });
    if (starts.empty()) return false;
    span.Start = starts[random.Below(starts.size())];
    span.End = ValueEnd(text, span.Start);
    return true;
}

bool AnyValue(char) { return true; }
bool NumberValue(char c) { return c == '-' || (c >= '0' && c <= '9'); }
bool StringValue(char c) { return c == '"'; }

void Replace(std::string& text, Span span, std::string_view with) { text.replace(span.Start, span.End - span.Start, with); }

// N must equal the number of items listed: a larger N would leave null pointers at the end, which
// the callers would then read as text.
template <size_t N>
const char* OneOf(FuzzRandom& random, const std::array<const char*, N>& items) {
    return items[random.Below(N)];
}

void BitFlip(std::string& text, FuzzRandom& random) {
    if (text.empty()) return;
    const uint64_t flips = 1 + random.Below(8);
    // Positions and bits may repeat, and flipping the same bit twice restores it.
    for (uint64_t i = 0; i < flips; ++i) text[random.Below(text.size())] ^= static_cast<char>(1u << random.Below(8));
}

// The new length runs from 0 to the full size, so the text may end up empty or unchanged.
void Truncate(std::string& text, FuzzRandom& random) { text.resize(random.Below(text.size() + 1)); }

// Callers pass the bytes left after a start inside the text, so size is at least 1 and the result
// never exceeds it. For 800 bytes the length is 1 to 64, or 1 to 100 in the rarer case.
size_t SpanLength(size_t size, FuzzRandom& random) {
    // Mostly short spans, sometimes up to an eighth of the text.
    const size_t limit = random.Chance(70) ? std::min<size_t>(size, 64) : std::max<size_t>(size / 8, 1);
    return 1 + random.Below(std::max<size_t>(limit, 1));
}

void DeleteSpan(std::string& text, FuzzRandom& random) {
    if (text.empty()) return;
    const size_t start = random.Below(text.size());
    text.erase(start, SpanLength(text.size() - start, random));
}

void DuplicateSpan(std::string& text, FuzzRandom& random) {
    if (text.empty()) return;
    const size_t start = random.Below(text.size());
    // Copied out first, because the insertion point may lie inside the span itself.
    const std::string copy = text.substr(start, SpanLength(text.size() - start, random));
    text.insert(random.Below(text.size() + 1), copy);
}

void WrongType(std::string& text, FuzzRandom& random) {
    static constexpr std::array<const char*, 10> kValues = {"\"text\"", "\"\"", "[]", "{}", "null", "true", "false", "0", "-1", "1.5"};
    Span span;
    // The replacement is drawn without looking at the old value, so a number can also become
    // another number.
    if (PickValue(text, random, AnyValue, span)) Replace(text, span, OneOf(random, kValues));
}

void HugeNumber(std::string& text, FuzzRandom& random) {
    static constexpr std::array<const char*, 20> kNumbers = {
        "1e999", "-1e999", "1e-999", "1e308", "-1.7976931348623157e308", "4.9e-324", "-0",
        "9223372036854775807", "9223372036854775808", "-9223372036854775809", "18446744073709551616",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296",
        "340282366920938463463374607431768211456", "0.1e400", "123456789012345678901234567890e10", "3.4028236e38"};
    Span span;
    // Prefers a number; a text without one gets the number in place of some other value. With no
    // value at all the text stays as it is.
    if (PickValue(text, random, NumberValue, span) || PickValue(text, random, AnyValue, span))
        Replace(text, span, OneOf(random, kNumbers));
}

void DeepNesting(std::string& text, FuzzRandom& random) {
    static constexpr std::array<int, 6> kDepths = {65, 200, 1000, 10'000, 100'000, Mutator::kMaxDepth};
    const int depth = kDepths[random.Below(kDepths.size())];
    const bool objects = random.Chance(30);
    const bool closed = random.Chance(80);
    std::string nested;
    // Each level costs six bytes as an object, five to open and one to close, and two as a list.
    nested.reserve(static_cast<size_t>(depth) * (objects ? 6 : 2));
    for (int i = 0; i < depth; ++i) nested += objects ? "{\"a\":" : "[";
    nested += "0";
    if (closed)
        for (int i = 0; i < depth; ++i) nested += objects ? '}' : ']';
    Span span;
    // A text with no value to replace, such as an empty one, becomes the nested value itself.
    if (PickValue(text, random, AnyValue, span)) Replace(text, span, nested);
    else text = nested;
}

void InvalidUtf8(std::string& text, FuzzRandom& random) {
    // A lone continuation byte, a cut two-byte form, an overlong '/', a UTF-16 surrogate, a code
    // point past U+10FFFF, a byte that never occurs, and an escaped lone surrogate.
    static constexpr std::array<const char*, 7> kBytes = {"\x80", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                                          "\xff", "\\ud800"};
    Span span;
    size_t at = text.empty() ? 0 : random.Below(text.size() + 1);
    // Lands between the quotes: for "" the one possible place is before the closing quote. A lone
    // quote at the end of the text is one byte long and keeps the position drawn above.
    if (PickValue(text, random, StringValue, span) && span.End - span.Start >= 2)
        at = span.Start + 1 + random.Below(span.End - span.Start - 1);
    text.insert(at, OneOf(random, kBytes));
}

void LongString(std::string& text, FuzzRandom& random) {
    static constexpr std::array<size_t, 4> kLengths = {81, 4096, 65536, Mutator::kMaxStringBytes};
    const size_t length = kLengths[random.Below(kLengths.size())];
    std::string value = "\"";
    value.reserve(length + 2);
    // The opening quote counts in value.size(), so plain letters come to exactly length. Escapes
    // are six bytes each and may overshoot: for 81 there are 14 of them, 84 bytes.
    const bool escaped = random.Chance(20);
    while (value.size() <= length) value += escaped ? "\\u00e9" : std::string(1, static_cast<char>('a' + random.Below(26)));
    value += '"';
    Span span;
    if (PickValue(text, random, StringValue, span) || PickValue(text, random, AnyValue, span)) Replace(text, span, value);
}

void LongArray(std::string& text, FuzzRandom& random) {
    static constexpr std::array<size_t, 3> kLengths = {1000, 10'000, Mutator::kMaxArrayLength};
    Span span;
    if (!PickValue(text, random, AnyValue, span)) return;
    // The array repeats the value it replaces (an element of the right shape), or of a list's first element.
    std::string element(text.substr(span.Start, span.End - span.Start));
    // For [ 7, 8] the element becomes 7, so the list grows with members of its own kind. An empty
    // list has no first element and is repeated whole.
    if (element.size() > 2 && element.front() == '[') {
        Span inner;
        inner.Start = 1;
        while (inner.Start < element.size() && IsSpace(element[inner.Start])) ++inner.Start;
        if (inner.Start < element.size() && StartsValue(element[inner.Start]))
            element = element.substr(inner.Start, ValueEnd(element, inner.Start) - inner.Start);
    }
    // Caps the total size: an element of 1000 bytes is repeated at most 8380 times, even if 10'000
    // was drawn. The lower bound of 1 keeps an element larger than the cap in the array once.
    const size_t length = std::min(kLengths[random.Below(kLengths.size())], std::max<size_t>(kMaxArrayBytes / (element.size() + 1), 1));
    std::string array = "[";
    array.reserve(length * (element.size() + 1) + 2);
    for (size_t i = 0; i < length; ++i) {
        if (i > 0) array += ',';
        array += element;
    }
    array += ']';
    Replace(text, span, array);
}

} // namespace

// This is SplitMix64. The state moves by a fixed odd step, so it passes through all 64-bit values
// before repeating and a seed of 0 works like any other; the mixing touches the result, not the
// state.
uint64_t FuzzRandom::Next() {
    uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Gives 0 to bound - 1. A bound of 0 gives 0 without dividing and without advancing the state.
uint64_t FuzzRandom::Below(uint64_t bound) { return bound == 0 ? 0 : Next() % bound; }

// An edit added before Count is drawn by Mutate at once, so it needs a case here and in Mutate's
// switch. Without them it is listed as "?" and changes nothing.
const char* Mutator::Name(Edit edit) {
    switch (edit) {
    case Edit::BitFlip: return "BitFlip";
    case Edit::Truncate: return "Truncate";
    case Edit::DeleteSpan: return "DeleteSpan";
    case Edit::DuplicateSpan: return "DuplicateSpan";
    case Edit::WrongType: return "WrongType";
    case Edit::HugeNumber: return "HugeNumber";
    case Edit::DeepNesting: return "DeepNesting";
    case Edit::InvalidUtf8: return "InvalidUtf8";
    case Edit::LongString: return "LongString";
    case Edit::LongArray: return "LongArray";
    case Edit::Count: break;
    }
    return "?";
}

std::string Mutator::Mutate(std::string_view base, uint64_t seed, std::string* edits) {
    FuzzRandom random(seed);
    std::string text(base);
    if (edits != nullptr) edits->clear();
    const uint64_t count = 1 + random.Below(3);
    for (uint64_t i = 0; i < count; ++i) {
        const auto edit = static_cast<Edit>(random.Below(static_cast<uint64_t>(Edit::Count)));
        // Noted before the edit runs, as in "BitFlip+LongArray", so an edit that found nothing to
        // change is listed too.
        if (edits != nullptr) *edits += std::string(edits->empty() ? "" : "+") + Name(edit);
        switch (edit) {
        case Edit::BitFlip: BitFlip(text, random); break;
        case Edit::Truncate: Truncate(text, random); break;
        case Edit::DeleteSpan: DeleteSpan(text, random); break;
        case Edit::DuplicateSpan: DuplicateSpan(text, random); break;
        case Edit::WrongType: WrongType(text, random); break;
        case Edit::HugeNumber: HugeNumber(text, random); break;
        case Edit::DeepNesting: DeepNesting(text, random); break;
        case Edit::InvalidUtf8: InvalidUtf8(text, random); break;
        case Edit::LongString: LongString(text, random); break;
        case Edit::LongArray: LongArray(text, random); break;
        case Edit::Count: break;
        }
    }
    return text;
}

} // namespace game::fuzz
