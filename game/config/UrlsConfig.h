#pragma once
// Web addresses the game opens (assets/config/UrlsConfig.json).
#include <string>

namespace game {

struct UrlsConfig {
    std::string PrivacyPolicyUrl;
    // The app store's app-details page; the rating asks it for this game with "?id=" + AppId.
    std::string RateUsUrl;
    // The application's identifier in the store (its package name).
    std::string AppId;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("PrivacyPolicyUrl", PrivacyPolicyUrl);
        v("RateUsUrl", RateUsUrl);
        v("AppId", AppId);
    }
};

} // namespace game
