#pragma once
// Makes a plausible continent map from a seed and a number of cities, the same map for the same settings
// on every machine. Method: a hex grid whose shared corners are jittered; land is a noise-deformed
// ellipse (holes filled, only the largest land mass kept); lakes and mountains are small interior hex
// clusters; areas grow from far-apart seeds over the land (so each is connected), countries group areas
// and regions group countries the same way over their neighbour graphs; cities are dart-thrown inside
// their areas with a minimum spacing (Poisson-disc style); neighbours come from shared hex edges.
// Ids follow the distance from the start area, so region ids are the unlock order and region k needs
// k + 1 keys (capped to what can be earned); the start region needs 0. Countries on the coast or a lake
// shore are never given the water-like blues. Every map it returns has passed
// the loader and the validator; a seed that fails retries with a derived seed, a bounded number of times.
#include "game/map/model/ContinentMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class ContinentGenerator {
public:
    struct Settings {
        int Id = 0;
        std::uint64_t Seed = 1;
        int Cities = 40;
        MapPoint Origin;            // world position of the continent's centre
        bool ComingSoon = false;
    };

    struct Result {
        ContinentMap Map;
        std::string Text;           // the file, exactly as written
        int Attempts = 0;
    };

    // Empty, with the reason in error, when no attempt gave a valid map (or the settings are unusable).
    static std::optional<Result> Generate(const Settings& settings, std::string* error = nullptr);
};

} // namespace game
