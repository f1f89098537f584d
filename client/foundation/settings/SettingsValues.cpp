#include "SettingsValues.h"

#include "RegItem.h"

#include <QStringList>
#include <limits>

namespace qor {

QString ItemPathOf(const TRegItem& item)
{
    QStringList parts;
    for (const TRegItem* part = &item; part; part = part->Parent())
        parts.prepend(part->Name());
    return parts.join(u'\\');
}

qint32 IntegerValueOf(const TRegItem& item)
{
    bool ok = false;
    const qlonglong value = item.Value().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw ESettingsError(
            QStringLiteral("The settings item \"%1\" holds no whole number: \"%2\"").arg(ItemPathOf(item), item.GetValueText()));
    return qint32(value);
}

} // namespace qor
