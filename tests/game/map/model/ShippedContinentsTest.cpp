// The committed continent files are game data that CI must vouch for: they load, they are the sizes the
// game is designed around, and the generator still makes them byte for byte from the committed seeds.
#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/ContinentMapWriter.h"
#include "game/map/model/MapGeometry.h"
#include "tools/continentgen/ContinentGenerator.h"
#include "tools/continentgen/ContinentManifest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace game {
namespace {

// The environment variable wins if it is set. Otherwise the path of this source file is climbed
// five times: model, map, game, tests and then the root. Moving the file to another depth breaks
// this, and a relative __FILE__ makes the result depend on the working directory.
std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("TESSMARK_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path();
}

std::filesystem::path ContinentsDir() { return SourceDir() / "assets" / "continents"; }

// Binary mode keeps line endings as they are, which the byte comparison needs. A file that cannot
// be opened gives an empty string, so it shows up as a difference from the generated text.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The comparisons are strict, so rectangles that only touch do not overlap: for spans 0 to 10 and
// 10 to 20, 10 < 10 is false.
bool Overlap(const MapRect& a, const MapRect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST(ShippedContinents, EveryFileLoadsAndPassesValidation) {
    const ContinentMapLoader::FolderResult result = ContinentMapLoader::LoadFolder(ContinentsDir());
    // Reports each loader error as its own failure, so one run shows all the bad files.
    for (const std::string& error : result.Errors) ADD_FAILURE() << error;
    std::size_t files = 0;
    // Counts the map files separately from the loader, adding 1 for each match. Without this
    // count, a file that the loader passed over silently would go unnoticed.
    for (const auto& entry : std::filesystem::directory_iterator(ContinentsDir()))
        files += entry.path().extension() == ".json" && entry.path().filename() != ContinentMapLoader::kIndexFile;
    EXPECT_EQ(result.Maps.size(), files);
    const std::optional<ContinentIndex> index = ContinentMapLoader::LoadIndex(ContinentsDir() / ContinentMapLoader::kIndexFile);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Entries.size(), files) << "the index names every shipped continent";
}

TEST(ShippedContinents, ThereIsASmallStartContinentAMediumAndALargeOneAndOneComingSoon) {
    const ContinentMapLoader::FolderResult result = ContinentMapLoader::LoadFolder(ContinentsDir());
    ASSERT_GE(result.Maps.size(), 4u);
    std::vector<std::size_t> playable;
    int comingSoon = 0;
    // Continents marked as coming soon are counted apart, so they cannot stand in for one of the
    // playable sizes.
    for (const ValidContinentMap& valid : result.Maps) {
        const ContinentMap& map = valid.Map();
        if (map.ComingSoon) ++comingSoon;
        else playable.push_back(map.Cities.size());
    }
    EXPECT_GE(comingSoon, 1);
    ASSERT_GE(playable.size(), 3u);
    // A new game starts on continent 0 (the configured start continent), which must be the small one.
    EXPECT_EQ(result.Maps[0]->Id, 0);
    EXPECT_FALSE(result.Maps[0]->ComingSoon);
    // Allows 34 to 46 cities.
    EXPECT_NEAR(static_cast<double>(result.Maps[0]->Cities.size()), 40.0, 6.0);
    // Accepts 15 percent either way: 102 to 138 for 120 and 255 to 345 for 300. The ranges do not
    // meet, so one continent cannot satisfy both sizes.
    const auto near = [&](double target) {
        for (std::size_t n : playable) {
            if (std::abs(static_cast<double>(n) - target) <= target * 0.15) return true;
        }
        return false;
    };
    EXPECT_TRUE(near(120.0));
    EXPECT_TRUE(near(300.0));
}

TEST(ShippedContinents, ContinentsSitApartSoTheSelectionScreenShowsOneAtATime) {
    const ContinentMapLoader::FolderResult result = ContinentMapLoader::LoadFolder(ContinentsDir());
    for (std::size_t i = 0; i < result.Maps.size(); ++i) {
        // Starting after i compares each pair once and never a continent with itself.
        for (std::size_t j = i + 1; j < result.Maps.size(); ++j) {
            EXPECT_FALSE(Overlap(result.Maps[i]->Camera.Bounds, result.Maps[j]->Camera.Bounds))
                << result.Maps[i]->Name << " and " << result.Maps[j]->Name;
        }
        // The selection view must show the whole continent.
        const MapRect land = MapGeometry::Bounds(result.Maps[i]->Coast);
        // SelectionZoom counts as half the visible height, so a zoom of 10 shows 20 units. Only
        // the height is compared; the width is not checked here.
        EXPECT_GE(result.Maps[i]->Camera.SelectionZoom * 2.0f, land.Height) << result.Maps[i]->Name;
    }
}

TEST(ShippedContinents, RegeneratingFromTheCommittedSeedsGivesTheCommittedFilesByteForByte) {
    std::string error;
    const std::optional<ContinentManifest> manifest =
        ContinentManifest::Load(SourceDir() / "tools" / "continentgen" / "continents.json", &error);
    ASSERT_TRUE(manifest) << error;
    // The index is not a manifest entry, so it is listed up front; otherwise the last loop would
    // report it as a stray file.
    std::set<std::string> listed{ContinentMapLoader::kIndexFile};
    ContinentIndex index;
    for (const ContinentManifest::Entry& entry : manifest->Entries) {
        listed.insert(entry.File);
        // Entries are added in manifest order, and the index text is compared as a whole below.
        // Reordering the manifest therefore calls for a new index file too.
        index.Entries.push_back({entry.Settings.Id, entry.File});
        const std::optional<ContinentGenerator::Result> result = ContinentGenerator::Generate(entry.Settings, &error);
        ASSERT_TRUE(result) << entry.File << ": " << error;
        // Compared as whole texts on purpose: a one-byte drift means the generator changed.
        EXPECT_TRUE(result->Text == ReadAll(ContinentsDir() / entry.File))
            << entry.File << " differs from what seed " << entry.Settings.Seed
            << " makes; run `ninja regenerate_continents` if the change is intended";
    }
    EXPECT_TRUE(ContinentMapWriter::IndexToText(index) == ReadAll(ContinentsDir() / ContinentMapLoader::kIndexFile))
        << "the index differs from the manifest; run `ninja regenerate_continents`";
    // The loop above finds manifest entries whose file is absent or differs. This one covers the
    // other direction: a .json file that no manifest entry produces, such as one left behind after
    // a rename.
    for (const auto& file : std::filesystem::directory_iterator(ContinentsDir())) {
        if (file.path().extension() == ".json") {
            EXPECT_TRUE(listed.count(file.path().filename().string())) << file.path() << " is not in the manifest";
        }
    }
}

} // namespace
} // namespace game
