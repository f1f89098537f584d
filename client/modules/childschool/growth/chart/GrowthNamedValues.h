#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace qor {

// Values by name, as a growth chart takes the patient's data and each visit.
class TGrowthNamedValues {
public:
    void SetValue(const QString& name, const QVariant& value) { m_values.insert(name, value); }
    // An invalid variant when the name was never set.
    QVariant Value(const QString& name) const { return m_values.value(name); }
    // The value as a number; 0 when it is not set or not a number.
    double Number(const QString& name) const { return m_values.value(name).toDouble(); }
    void Clear() { m_values.clear(); }

private:
    QHash<QString, QVariant> m_values;
};

} // namespace qor
