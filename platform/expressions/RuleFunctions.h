#pragma once

#include "Error.h"

#include <QRegularExpressionMatch>
#include <QVariant>
#include <QVariantList>

namespace qor {

// Raised by a rule function for wrong arguments or an impossible date.
class RuleFunctionError : public Exception {
public:
    using Exception::Exception;
};

// Calls the rule function `name` (compared in lower case) with the arguments; atom(n) reads the
// match. False for an unknown name. The modal functions (alert, info, ask, getstring) go through
// the installed dialog service and throw when none is installed.
bool CallRuleFunction(const QString& name, const QVariantList& arguments, const QRegularExpressionMatch& match, QVariant& value);

} // namespace qor
