#pragma once

#include <QRegularExpression>
#include <QString>

namespace qor::test {

// Whether a run-time component name is the prefix followed by an upper-case GUID whose "-" are "_".
inline bool HasUniqueComponentNameForm(const QString& name, const QString& prefix)
{
    const QRegularExpression form(
        QStringLiteral("^%1[0-9A-F]{8}(_[0-9A-F]{4}){3}_[0-9A-F]{12}$").arg(QRegularExpression::escape(prefix)));
    return form.match(name).hasMatch();
}

} // namespace qor::test
