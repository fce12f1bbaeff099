/*
 * Turns each call or callback into one JSON line and appends it to the log file, which is opened
 * afresh for every entry.
 */
#include "platform/ads/AdsLog.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {
namespace {
constexpr engine::LogCategory kLog{"AdsLog"};
bool gReportedFailure = false;
} // namespace

std::filesystem::path AdsLog::FilePath() { return engine::Application::DataFolder() / kFileName; }

void AdsLog::Call(std::string_view name, std::initializer_list<Field> fields) { Write("call", name, fields); }

void AdsLog::Callback(std::string_view name, std::initializer_list<Field> fields) { Write("callback", name, fields); }

void AdsLog::Write(std::string_view kind, std::string_view name, std::initializer_list<Field> fields) {
    // The ordered type keeps insertion order; the plain json type would sort the keys and move "t"
    // away from the front.
    nlohmann::ordered_json line;
    line["t"] = engine::Time::RealtimeSinceStartup();
    line[std::string(kind)] = name;
    for (const Field& field : fields) line[std::string(field.first)] = field.second;
    std::ofstream out(FilePath(), std::ios::app);
    // With the replace handler, invalid UTF-8 in a field becomes a replacement character; the
    // default handler would throw.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !gReportedFailure) {
        gReportedFailure = true;
        engine::Log::Error(kLog, "cannot write " + FilePath().string());
    }
}

} // namespace platform
