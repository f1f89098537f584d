#pragma once

#include "SPPlanItem.h"

namespace qor::test {

// Any day, as the planner counts days.
inline constexpr TDateTime kPlanItemDay = 46000;

} // namespace qor::test
