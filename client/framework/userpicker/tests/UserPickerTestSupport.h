#pragma once

#include "UframeSelectUsers.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qor::test {

// The demo user anna's name as the pickers list it.
inline const QString kAnna = QStringLiteral("Anna Lindqvist");

inline QStringList Names(const QList<const TZVSelectItem*>& entries)
{
    QStringList names;
    for (const TZVSelectItem* entry : entries)
        names << entry->Name;
    return names;
}

} // namespace qor::test
