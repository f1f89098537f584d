#include "ComponentNames.h"

#include <QUuid>

namespace qor {

QString MakeUniqueComponentName(const QString& prefix)
{
    QString name = prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return name.replace(u'-', u'_');
}

} // namespace qor
