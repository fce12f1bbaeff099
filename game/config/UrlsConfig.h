#pragma once
// Web addresses the game opens (assets/config/UrlsConfig.json).
#include <string>

namespace game {

struct UrlsConfig {
    std::string PrivacyPolicyUrl;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("PrivacyPolicyUrl", PrivacyPolicyUrl);
    }
};

} // namespace game
