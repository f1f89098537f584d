#pragma once

#include <QDate>

namespace qor::test {

// The Monday the planner tests plan their week from.
inline const QDate kMonday(2026, 3, 2);

} // namespace qor::test
