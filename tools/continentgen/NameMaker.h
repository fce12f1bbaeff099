#pragma once
// Invents pronounceable place names from syllables (onset, vowel, optional coda), never the same name
// twice for one maker. Each kind of place gets its own length and endings, so a city reads differently
// from a country. Deterministic for the random source it is given.
#include "tools/continentgen/ContinentRandom.h"

#include <set>
#include <string>

namespace game {

class NameMaker {
public:
    explicit NameMaker(ContinentRandom& random);

    std::string Continent();
    std::string Region();
    std::string Country();
    std::string Area();
    std::string City();

private:
    std::string Word(int syllables);
    std::string Unique(int minSyllables, int maxSyllables, const char* const* endings, int endingCount,
                       const char* prefix);

    ContinentRandom& _random;
    std::set<std::string> _used;
};

} // namespace game
