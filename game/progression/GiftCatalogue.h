#pragma once
// The gift assets by name, as the configuration assets name them ("GiftMoneySmall"): every
// gifts/<Name>.json in the assets folder, read on the first lookup (or by Load). Each file's "Kind"
// chooses the class (MoneyGift, ExperienceGift, CrystalsGift, BoosterGift, SkinGift, SpeedUpGift,
// KeysGift); its other fields are that class's. A file that is not JSON, has no known Kind, or has a
// field of the wrong type logs an error naming the file and the field: an unknown kind is left out,
// a bad field keeps its default. A name without a gift answers nullptr and logs once.
// CheckConfigNames logs every gift name a configuration asset uses that has no gift.
// Gifts live for the run; hand out the pointers freely. Main thread only.
#include "game/config/MConfig.h"
#include "game/progression/GiftBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GiftCatalogue {
public:
    // Under the asset folder.
    static constexpr const char* kFolder = "gifts";

    static std::shared_ptr<GiftBase> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    // Reads every *.json of folder in place of the gifts loaded; false when the folder cannot be read.
    static bool Load(const std::filesystem::path& folder);
    // One gift from its file's text; nullptr (logged, naming file and field) when it cannot be made.
    static std::shared_ptr<GiftBase> Read(std::string_view text, const std::string& fileName, const std::string& name);
    // Forgets the gifts and the names logged; the next lookup reads the folder again.
    static void Clear();

    // Logs "<file>: <field>: gift \"<name>\" does not exist" for every such name; answers their count.
    // An empty name is no reference and passes.
    static int CheckConfigNames(const MConfig& config);
};

} // namespace game
