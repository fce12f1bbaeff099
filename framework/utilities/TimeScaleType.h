#pragma once
// The clock and rhythm of a CorCol routine: what it adds per step and when it steps again.
//   NORMAL          scaled frame time, one step per frame
//   UNSCALED        unscaled frame time, one step per frame
//   FIXED           the fixed step length, one step per fixed step
//   FIXED_UNSCALED  the unscaled fixed step length, one step per fixed step
// Fixed steps stop while the time scale is 0, so the fixed rhythms stand still then.
namespace tessmark {

enum class TimeScaleType { NORMAL = 0, UNSCALED = 1, FIXED = 2, FIXED_UNSCALED = 3 };

} // namespace tessmark
