/*
 * Builds component names from a prefix and a newly created UUID.
 */
#include "ComponentNames.h"

#include <QUuid>

namespace qor {

QString MakeUniqueComponentName(const QString& prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).replace(u'-', u'_');
}

} // namespace qor
