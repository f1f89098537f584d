#pragma once

#include <QString>

namespace qor {

// The amount of the international medication overview: the first number in the package text,
// followed by "x" and the count when more than one are prescribed; empty without a number above 0.
QString PrescAmountText(const QString& package, int packageNum);

} // namespace qor
