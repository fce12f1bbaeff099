/*
 * Carries the icon advertisement's settings from the configuration file to the code that reads
 * them. A visitor passed to VisitFields receives each member by reference with its name in the
 * file, and readers then use the const accessors.
 */
#pragma once
// The audio icon advertisement (assets/config/AudioAdsConfig.json), held by its own manager. The
// file's field names follow the ad SDK's settings; code reads the properties.
#include "game/config/ConfigVector2.h"

#include <string>

namespace game {

// The screen anchor the SDK puts the icon at, row by row from the top-left.
enum class AudioAdIconPosition {
    // The numbers are row * 3 + column, both counted from 0: BottomCentre is 2 * 3 + 1 = 7.
    // Inserting or reordering entries breaks that and changes what a stored number means.
    TopLeft = 0,
    TopCentre = 1,
    TopRight = 2,
    CentreLeft = 3,
    Centred = 4,
    CentreRight = 5,
    BottomLeft = 6,
    BottomCentre = 7,
    BottomRight = 8
};

// Members are public so that a visitor can fill them; their initialisers hold until one writes
// over them. Nothing here checks ranges, so a negative size or interval would reach the readers
// unchanged.
struct AudioAdsConfig {
    bool logEnabled = false;
    std::string androidAppKey;
    std::string iconPlacementIdAndroid;
    std::string rewardedIconPlacementIdAndroid;
    int iconSize = 70;
    AudioAdIconPosition iconPosition = AudioAdIconPosition::TopLeft;
    ConfigInt2 iconOffset;
    float iconFirstShowDelay = 15.0f;
    float iconShowInterval = 30.0f;
    float iconShowDelayAfterVisualAd = 20.0f;
    int iconShowLimit = 3;

    bool LogEnabled() const { return logEnabled; }
    // The accessors leave the platform out of their names, so callers do not depend on which
    // platform's field is behind them. The strings come back as references, valid only while this
    // object lives and its field is not reassigned.
    const std::string& AppKey() const { return androidAppKey; }
    const std::string& IconPlacementId() const { return iconPlacementIdAndroid; }
    const std::string& RewardedIconPlacementId() const { return rewardedIconPlacementIdAndroid; }
    int IconSize() const { return iconSize; }
    AudioAdIconPosition IconPosition() const { return iconPosition; }
    ConfigInt2 IconOffset() const { return iconOffset; }
    float IconFirstShowDelay() const { return iconFirstShowDelay; }
    float IconShowInterval() const { return iconShowInterval; }
    float IconShowDelayAfterVisualAd() const { return iconShowDelayAfterVisualAd; }
    int IconShowLimit() const { return iconShowLimit; }

    template <class Visitor>
    void VisitFields(Visitor& v) {
        // The names must match the file's keys letter for letter, lower-case start included. A new
        // setting needs its own line here, or visitors never see it and it stays at its
        // initialiser.
        v("logEnabled", logEnabled);
        v("androidAppKey", androidAppKey);
        v("iconPlacementIdAndroid", iconPlacementIdAndroid);
        v("rewardedIconPlacementIdAndroid", rewardedIconPlacementIdAndroid);
        v("iconSize", iconSize);
        v("iconPosition", iconPosition);
        v("iconOffset", iconOffset);
        v("iconFirstShowDelay", iconFirstShowDelay);
        v("iconShowInterval", iconShowInterval);
        v("iconShowDelayAfterVisualAd", iconShowDelayAfterVisualAd);
        v("iconShowLimit", iconShowLimit);
    }
};

} // namespace game
