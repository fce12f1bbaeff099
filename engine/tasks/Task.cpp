#include "engine/tasks/Task.h"

#include "engine/core/Log.h"

#include <string>

namespace engine::detail {

void ReportTaskError(const std::exception_ptr& error, const char* where) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        // Giving up is a normal way for a task to end.
    } catch (const std::exception& exception) {
        Log::Error(LogCategory{"Tasks"}, std::string("Unhandled exception in ") + where + ": " + exception.what());
    } catch (...) {
        Log::Error(LogCategory{"Tasks"}, std::string("Unhandled exception in ") + where + ": an exception not derived from std::exception");
    }
}

} // namespace engine::detail
