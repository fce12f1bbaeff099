/*
 * Logs an error held in an exception_ptr. Rethrowing it is the way to reach its message; the
 * catch-all covers objects not derived from std::exception.
 */
#include "framework/utilities/TaskExtension.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tessmark {
namespace {
constexpr engine::LogCategory kLog{"TaskExtension"};
} // namespace


void TaskExtension::ReportUnhandled(const std::exception_ptr& error) {
    try {
        // The pointer must hold an exception: rethrowing a null one is undefined behaviour.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Log::Error(kLog, fmt::format("Unhandled error of a task run in parallel: {}", e.what()));
    } catch (...) {
        engine::Log::Error(kLog, "Unhandled error of a task run in parallel: unknown error");
    }
}

} // namespace tessmark
