#pragma once
// Thrown at a co_await whose cancellation token was canceled (or whose owner died).
// Callers catch it where giving up is normal; a forgotten task that ends with it stays silent.
#include <stdexcept>

namespace engine {

class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("the operation was canceled") {}
};

} // namespace engine
