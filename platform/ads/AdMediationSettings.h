#pragma once
// The settings of the ad-mediation layer, read from one JSON file (assets/config/AdMediation.json):
// the SDK key and the three ad unit ids the game's wrapper uses, the wrapper's switches, and how the
// stand-in SDK behaves. Any field may be left out of the file; it then keeps the value it has.
// The stand-in fields drive every outcome a real network can give: NoFill makes each load fail with
// NoFillErrorCode, LoadDelaySeconds is how long a load takes, DisplayFails makes each show fail,
// CloseBeforeReward closes a rewarded ad before its reward, NeverCloses keeps a shown ad up for good,
// ConsentDialogState is what initialisation reports (0 unknown, 1 applies, 2 does not apply).
// The playable game can force the same outcomes without editing the file through the environment
// variable TESSMARK_ADS, a comma-separated list: "nofill", "nofill=<code>", "delay=<seconds>",
// "displayfail", "closeearly", "neverclose", "consent=<0|1|2>", "adseconds=<seconds>".
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct AdMediationSettings {
    // What the game's wrapper reads. The key is a secret of the build: it is never logged.
    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    bool LogEnabled = true;
    bool ShowGdpr = true;
    bool OpenDebugWindowOnStart = false;
    int BannerPosition = 7; // bottom centre

    // How the stand-in SDK behaves.
    double InitDelaySeconds = 0.3; // initialisation, real time; negative: it never reports
    double LoadDelaySeconds = 0.5; // one load, real time
    double AdSeconds = 5.0;        // an interstitial or rewarded ad on screen, real time
    double Revenue = 0.0012;       // paid per impression, in dollars
    std::string NetworkName = "simulated";
    bool NoFill = false;
    int NoFillErrorCode = 204;
    bool DisplayFails = false;
    bool CloseBeforeReward = false;
    bool NeverCloses = false;
    int ConsentDialogState = 1;
    bool BannerRefreshes = true; // off: a started automatic refresh never loads a new banner

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("SdkKey", SdkKey);
        v("InterstitialAdUnitId", InterstitialAdUnitId);
        v("RewardedAdUnitId", RewardedAdUnitId);
        v("BannerAdUnitId", BannerAdUnitId);
        v("LogEnabled", LogEnabled);
        v("ShowGdpr", ShowGdpr);
        v("OpenDebugWindowOnStart", OpenDebugWindowOnStart);
        v("BannerPosition", BannerPosition);
        v("InitDelaySeconds", InitDelaySeconds);
        v("LoadDelaySeconds", LoadDelaySeconds);
        v("AdSeconds", AdSeconds);
        v("Revenue", Revenue);
        v("NetworkName", NetworkName);
        v("NoFill", NoFill);
        v("NoFillErrorCode", NoFillErrorCode);
        v("DisplayFails", DisplayFails);
        v("CloseBeforeReward", CloseBeforeReward);
        v("NeverCloses", NeverCloses);
        v("ConsentDialogState", ConsentDialogState);
        v("BannerRefreshes", BannerRefreshes);
    }

    // Reads the file over these settings. A file that is not there leaves them as they are; one that
    // cannot be read, or a field of the wrong type or out of range, is logged naming the file and the
    // field, and what could not be read keeps its value. False when anything was wrong.
    bool ReadFile(const std::filesystem::path& file);
    // Applies the TESSMARK_ADS switches in text (see above); an unknown switch is logged and skipped.
    bool ApplySwitches(std::string_view switches);
};

} // namespace platform
