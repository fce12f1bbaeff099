/*
 * Formats the pair with fmt: Int2(3, -1) shows as (3:-1) once the tags are rendered.
 */
#include "framework/utilities/Int2.h"

#include <fmt/format.h>

namespace tessmark {

std::string Int2::ToString() const {
    return fmt::format("(<color=red><b>{0}</b></color>:<color=#00db03><b>{1}</b></color>)", x, y);
}

} // namespace tessmark
