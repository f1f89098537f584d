#pragma once

#include "DataSetTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace qor {

class DataSet;
class TZVPerson;

// What every transaction of a cash register carries, as the server stores it: its session,
// register, creator, patient, unit and number.
struct TTrHead {
    int TrSessionID = 0;
    int TrMainID = 0;
    int EcModuleID = 0;
    int EcCashRegID = 0;
    QString EcCashRegName;
    QDateTime TrDate;
    int CreatedBy = 0;
    int PatientID = 0;
    int UnitID = 0;
    int AddressID = 0;
    int Number = 0;
    bool IsLoaded = false;

    // Takes the head of a stored transaction row (GetTrMain) and marks it loaded.
    void ReadStoredHead(const DataSet& row);

    // The fields every economy card's main row starts with: register, date, creator, number,
    // session and the copy mark.
    static QList<FieldDef> PrintedHeadFields();
    // Fills them in, the creator by name and initials; a loaded transaction prints as a copy.
    void FillPrintedHeadFields(DataSet& row, const TZVPerson& creator) const;
};

} // namespace qor
