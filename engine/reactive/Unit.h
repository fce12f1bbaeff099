#pragma once
// The value of a stream that only says "it happened": commands without an argument, timers, frames.
namespace engine {

struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace engine
