#pragma once
// The stand-in SDK's own record of what happened: every call the game makes and every callback it
// gets, one JSON object a line, appended to ads.log in the data folder, e.g.
//     {"t":12.5,"call":"LoadInterstitial","unit":"inter-1"}
//     {"t":13.0,"callback":"OnInterstitialLoadedEvent","unit":"inter-1","network":"simulated"}
// "t" is real time in seconds since start-up. A log that cannot be written is reported once.
// Main thread only.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class AdsLog {
public:
    static constexpr const char* kFileName = "ads.log";
    using Field = std::pair<std::string_view, std::string>;

    static void Call(std::string_view name, std::initializer_list<Field> fields = {});
    static void Callback(std::string_view name, std::initializer_list<Field> fields = {});
    static std::filesystem::path FilePath();

private:
    static void Write(std::string_view kind, std::string_view name, std::initializer_list<Field> fields);
};

} // namespace platform
