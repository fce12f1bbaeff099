#include "framework/utilities/TaskExtension.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tessmark {

void TaskExtension::ReportUnhandled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("[TaskExtension]: Unhandled error of a task run in parallel: {}", e.what()));
    } catch (...) {
        engine::Log::Error("[TaskExtension]: Unhandled error of a task run in parallel: unknown error");
    }
}

} // namespace tessmark
