#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qor::Referrals {

// An ordered list of lines, each a display text (the name) with a code (the value).
class NameValueList {
public:
    void SetValue(const QString& name, const QString& value);

    // The name of the first line whose value equals value exactly; empty when none does.
    QString GetName(const QString& value) const;
    // The value of the first line whose name equals name in any letter case; empty when none does.
    QString GetValue(const QString& name) const;
    // The names of all lines in list order, appended to names.
    void GetNames(QStringList& names) const;
    int Count() const { return int(m_lines.size()); }
    // Every line as its name and value, in list order.
    const QList<QPair<QString, QString>>& Lines() const { return m_lines; }

private:
    QList<QPair<QString, QString>> m_lines;
};

// The result status list of radiology results, referral answers and laboratory results: a
// blank code with an empty text first, then "ACO" "Additional order, results completed" and
// the other thirteen statuses. Each caller gets its own list.
NameValueList CreateEdifactCodes();

// The text of a stored status: the code trimmed and looked up; empty for an unknown code.
QString ResultStatusText(const QString& storedCode);

} // namespace qor::Referrals
