/*
 * Fills the ad settings from a JSON file or a comma-separated switch list. Both entry points copy
 * the current settings, write new values straight into the object, then let CheckRanges put back
 * from the copy what is out of range. A bad value therefore costs its own field, not the whole
 * object, and the result tells the caller that something was refused. When both sources name a
 * field, the one applied later wins.
 */
#include "platform/ads/AdMediationSettings.h"

#include "engine/core/Log.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/ReadTextFile.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"AdMediationSettings"};

bool ParseDouble(std::string_view text, double& out) {
    // from_chars for double is not in every standard library this builds with; strtod is.
    std::string copy(text);
    // strtod stops at the first character it cannot use, so the end check refuses "2s". "inf",
    // "nan" and an overflowing "1e999" fail the finite check, and out is written only on success.
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseInt(std::string_view text, int& out) {
    // from_chars takes no leading space or plus sign, and a number too large for int is an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Values the stand-in cannot work with go back to what they were, with an error naming the field.
bool CheckRanges(AdMediationSettings& settings, const AdMediationSettings& before, const std::string& where) {
    bool ok = true;
    auto reject = [&](const char* field) {
        engine::Log::Error(kLog, where + ": field " + field + " is out of range; the previous value stays");
        ok = false;
    };
    if (settings.BannerPosition < 0 || settings.BannerPosition > 8) {
        reject("BannerPosition");
        settings.BannerPosition = before.BannerPosition;
    }
    if (settings.ConsentDialogState < 0 || settings.ConsentDialogState > 2) {
        reject("ConsentDialogState");
        settings.ConsentDialogState = before.ConsentDialogState;
    }
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected too; "< 0.0" would let it through.
    if (!(settings.LoadDelaySeconds >= 0.0)) {
        reject("LoadDelaySeconds");
        settings.LoadDelaySeconds = before.LoadDelaySeconds;
    }
    if (!(settings.AdSeconds >= 0.0)) {
        reject("AdSeconds");
        settings.AdSeconds = before.AdSeconds;
    }
    return ok;
}

} // namespace

bool AdMediationSettings::ReadFile(const std::filesystem::path& file) {
    std::string text;
    std::string error;
    const engine::TextFileStatus status = engine::ReadTextFile(file, text, error);
    // The file is optional: its absence counts as success and is not logged.
    if (status == engine::TextFileStatus::Missing) return true;
    if (status != engine::TextFileStatus::Ok) {
        engine::Log::Error(kLog, error + "; the ad settings keep their values");
        return false;
    }
    // Taken before FromJson writes into this object; CheckRanges needs the old values.
    const AdMediationSettings before = *this;
    const engine::JsonResult result = engine::JsonSerializer::FromJson(text, *this);
    const std::string name = file.filename().string();
    if (result.Unreadable) {
        engine::Log::Error(kLog, name + " is not a JSON object (" + result.Error + "); the ad settings keep their values");
        return false;
    }
    for (const std::string& fieldError : result.Errors)
        engine::Log::Error(kLog, name + ": " + fieldError + " (the previous value stays)");
    // CheckRanges stands first because && would skip it after a field error, leaving out-of-range
    // values in place.
    return CheckRanges(*this, before, name) && result.Errors.empty();
}

bool AdMediationSettings::ApplySwitches(std::string_view switches) {
    bool ok = true;
    // One copy serves the whole list: "delay=1,delay=-2" ends with the delay from before the call,
    // not with 1.
    const AdMediationSettings before = *this;
    while (!switches.empty()) {
        const size_t comma = switches.find(',');
        std::string_view item = switches.substr(0, comma);
        // npos + 1 wraps to 0, so without this test the last item would be cut off again and again
        // and the loop would never end.
        switches = comma == std::string_view::npos ? std::string_view{} : switches.substr(comma + 1);
        if (item.empty()) continue;
        const size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
        bool known = true;
        bool parsed = true;
        if (name == "nofill") {
            NoFill = true;
            // A bare "nofill" keeps the error code already set.
            if (!value.empty()) parsed = ParseInt(value, NoFillErrorCode);
        } else if (name == "delay") {
            parsed = ParseDouble(value, LoadDelaySeconds);
        } else if (name == "adseconds") {
            parsed = ParseDouble(value, AdSeconds);
        } else if (name == "displayfail") {
            DisplayFails = true;
        } else if (name == "closeearly") {
            CloseBeforeReward = true;
        } else if (name == "neverclose") {
            NeverCloses = true;
        } else if (name == "consent") {
            parsed = ParseInt(value, ConsentDialogState);
        } else {
            known = false;
        }
        if (!known || !parsed) {
            engine::Log::Error(kLog, std::string("TESSMARK_ADS: ") + (known ? "bad value in \"" : "unknown switch \"") +
                                         std::string(item) + "\"; skipped");
            ok = false;
        }
    }
    return CheckRanges(*this, before, "TESSMARK_ADS") && ok;
}

} // namespace platform
