#pragma once
// Compact JSON text for the analytics stand-ins and the events they carry: strings escaped as JSON
// wants them, numbers in their shortest exact form. Nothing here allocates beyond the text it grows.
#include <string>
#include <string_view>

namespace platform {

class JsonText {
public:
    // Appends the text as a JSON string, quotes included.
    static void AppendString(std::string& out, std::string_view text);
    // Appends a double in its shortest round-trip form ("0.4", "12"); a value that JSON cannot hold
    // (infinite or not a number) is written as null.
    static void AppendDouble(std::string& out, double value);
    static void AppendInt(std::string& out, long long value);
};

} // namespace platform
