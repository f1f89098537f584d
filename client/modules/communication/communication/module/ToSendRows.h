#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

class DataSet;

// One row of the "To send" list as the server gives it.
struct TToSendRow {
    int dataRowId = 0;
    int version = 0;
    int moduleId = 0;
    QDateTime dataDate;
    int journalTypeId = 0;
    QString journalTypeName;
    int patientId = 0;
    QString patientName;
    QString codeNumber;
    bool hasCodeNumber = false;
    QString codeNumberType;
    QDateTime birthDate;
    int ownedBy = 0;
    int unitId = 0;
    int createdBy = 0;
    QDateTime created;
    int signedBy = 0;
    int firstSignedVersion = 0;
    QString description;
};

QList<TToSendRow> ReadToSendRows(DataSet& rows);

// The sort orders of the list, as the setting "OutBoxSortDateIndex" numbers them.
enum class TToSendOrder { Name = 0, DateDescending = 1, DateAscending = 2 };

// Name: patient, data date, module; date orders: data date, patient, module.
void SortToSendRows(QList<TToSendRow>& rows, TToSendOrder order);

enum class TCreatedByChoice { All = 0, Me = 1, Other = 2 };

// The choices of the filter panel; -1 for "All".
struct TToSendFilter {
    int journalTypeId = -1;
    int patientId = -1;
    // The user id of the owner chosen under "Send for:".
    int ownerUserId = -1;
    TCreatedByChoice createdBy = TCreatedByChoice::All;
    // The logged-in user's data id, which "Me" and "Other" compare CreatedBy with.
    int loginUserDataId = 0;
};

// Whether the row passes the choices; userIdOfDataId gives the user id of a user data id.
bool PassesToSendFilter(const TToSendRow& row, const TToSendFilter& filter,
                        const std::function<int(int userDataId)>& userIdOfDataId);

// The patient group's text: the name, and two blanks and the code number formatted for display
// when the row has one.
QString ToSendPatientText(const TToSendRow& row);

} // namespace qor
