#pragma once
// The framework's argument errors. The game's rule is that failures are logged, not thrown: a caller
// that detects a bad argument reports it here (an error line naming the parameter) and then goes on
// with a neutral result (nothing registered, none returned, the default value).
#include <string>
#include <string_view>

namespace tessmark {

class ArgumentError {
public:
    // "ArgumentNullException: Value cannot be null. Parameter name: <parameter>"
    static void Null(std::string_view parameter);
    // "ArgumentOutOfRangeException: Specified argument was out of the range of valid values.
    //  Parameter name: <parameter>; actual value = <value>"
    static void OutOfRange(std::string_view parameter, long long value);
    // The texts, for tests and for callers that log through their own prefix.
    static std::string NullText(std::string_view parameter);
    static std::string OutOfRangeText(std::string_view parameter, long long value);
};

} // namespace tessmark
