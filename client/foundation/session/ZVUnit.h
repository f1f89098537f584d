#pragma once

#include <QList>
#include <QString>

namespace qor {

// A care unit.
struct TZVUnit {
    int unitId = 0;
    QString name;
    QString address1;
    QString address2;
    QString zipCode;
    QString city;
    QString state;
    QString phoneNumber;
    // The unit's electronic identity (its EAN); "" when it has none.
    QString eid;
};

using TDynIntegerArray = QList<int>;

} // namespace qor
