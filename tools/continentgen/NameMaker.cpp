/*
 * Builds a name from random syllables plus an ending taken from the table of its kind, and keeps
 * drawing until the result is new. The public methods pass their syllable range, endings and
 * prefix to Unique, which gets the stem from Word and records what it returns in _used. All draws
 * come from one shared random source, so names depend on the order of calls, and one draw more or
 * less changes what follows.
 */
#include "tools/continentgen/NameMaker.h"

#include <iterator>

namespace game {

namespace {

// Repeated and empty entries act as weights: with an even draw, 2 of 26 onsets are empty, so about
// one syllable in 13 opens on its vowel.
constexpr const char* kOnsets[] = {"b", "c", "d", "f", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "v",
                                   "z", "br", "dr", "gr", "kr", "st", "tr", "sh", "th", "", ""};
constexpr const char* kVowels[] = {"a", "e", "i", "o", "u", "a", "e", "o", "ai", "ea", "ou", "ia"};
constexpr const char* kCodas[] = {"", "", "", "", "n", "r", "l", "s", "m", "nd", "rk", "st"};

constexpr const char* kContinentEndings[] = {"a", "ia", "ora", "ea"};
constexpr const char* kRegionEndings[] = {"", "", "ar", "en"};
constexpr const char* kCountryEndings[] = {"ia", "land", "mar", "esh", "ova", "any"};
constexpr const char* kAreaEndings[] = {"", "ford", "dale", "moor", "wick", "field", "holm"};
constexpr const char* kCityEndings[] = {"", "", "", "ton", "burg", "ville", "port", "by"};
constexpr const char* kRegionPrefixes[] = {"", "Upper ", "Lower ", "Old ", "Far ", "Great "};

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

std::string Capitalized(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

} // namespace

NameMaker::NameMaker(ContinentRandom& random) : _random(random) {}

std::string NameMaker::Word(int syllables) {
    std::string word;
    for (int i = 0; i < syllables; ++i) {
        word += kOnsets[_random.Below(static_cast<int>(std::size(kOnsets)))];
        word += kVowels[_random.Below(static_cast<int>(std::size(kVowels)))];
        // A coda now and then inside, so words keep their open rhythm.
        if (i + 1 < syllables && _random.Below(5) == 0) word += kCodas[_random.Below(static_cast<int>(std::size(kCodas)))];
    }
    return word;
}

std::string NameMaker::Unique(int minSyllables, int maxSyllables, const char* const* endings, int endingCount,
                              const char* prefix) {
    // The loop has no limit of its own; from attempt 51 on the number is part of the name, as in
    // "Bara 51", so further tries differ.
    for (int attempt = 0;; ++attempt) {
        const int syllables = minSyllables + _random.Below(maxSyllables - minSyllables + 1);
        std::string name = Word(syllables);
        std::string ending = endings[_random.Below(endingCount)];
        if (ending.empty()) {
            name += kCodas[_random.Below(static_cast<int>(std::size(kCodas)))];
        } else if (IsVowel(ending.front())) {
            // "Hiasa" + "ea" reads as "Hiasea", not "Hiasaea".
            while (name.size() > 2 && IsVowel(name.back())) name.pop_back();
            // The trimming stops at two characters, so a short stem keeps its vowels: "ai" + "ia"
            // becomes "Aiia".
            name += ending;
        } else {
            name += ending;
        }
        name = std::string(prefix) + Capitalized(name);
        if (attempt > 50) name += " " + std::to_string(attempt);  // only when the syllables run dry
        // The length test comes first, so a rejected name such as "Ba" does not enter the set.
        if (name.size() >= 3 && _used.insert(name).second) return name;
    }
}

std::string NameMaker::Continent() {
    return Unique(2, 3, kContinentEndings, static_cast<int>(std::size(kContinentEndings)), "");
}

std::string NameMaker::Region() {
    // Drawn once, before Unique, so a retry changes the stem and ending but keeps the prefix.
    const char* prefix = kRegionPrefixes[_random.Below(static_cast<int>(std::size(kRegionPrefixes)))];
    return Unique(2, 2, kRegionEndings, static_cast<int>(std::size(kRegionEndings)), prefix);
}

std::string NameMaker::Country() {
    return Unique(1, 2, kCountryEndings, static_cast<int>(std::size(kCountryEndings)), "");
}

std::string NameMaker::Area() {
    return Unique(1, 2, kAreaEndings, static_cast<int>(std::size(kAreaEndings)), "");
}

std::string NameMaker::City() {
    return Unique(2, 3, kCityEndings, static_cast<int>(std::size(kCityEndings)), "");
}

} // namespace game
