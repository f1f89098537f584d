/*
 * Copies the "To send" data set into plain structs, which are then sorted, filtered and turned
 * into display text without the data set. ReadToSendRows comes first; the other functions work on
 * its rows and share no state, so a new order or filter needs no new read.
 */
#include "ToSendRows.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"

#include <algorithm>
#include <tuple>

namespace qor {

QList<TToSendRow> ReadToSendRows(DataSet& rows)
{
    QList<TToSendRow> result;
    const auto field = [&rows](const char* name) -> const Field& { return rows.FieldByName(QLatin1String(name)); };
    // The loop moves the data set's own cursor and leaves it at the end. The null test on
    // CodeNumber goes into hasCodeNumber, because ToSendPatientText decides by that flag and not
    // by the text.
    for (rows.First(); !rows.Eof(); rows.Next())
        result.append({.dataRowId = field("DataRowID").AsInteger(),
                       .version = field("Version").AsInteger(),
                       .moduleId = field("ModuleID").AsInteger(),
                       .dataDate = field("DataDate").AsDateTime(),
                       .journalTypeId = field("JournalTypeID").AsInteger(),
                       .journalTypeName = field("JournalTypeName").AsString(),
                       .patientId = field("PatientID").AsInteger(),
                       .patientName = field("PatientName").AsString(),
                       .codeNumber = field("CodeNumber").AsString(),
                       .hasCodeNumber = !field("CodeNumber").IsNull(),
                       .codeNumberType = field("CodeNumberType").AsString(),
                       .birthDate = field("BirthDate").AsDateTime(),
                       .ownedBy = field("OwnedBy").AsInteger(),
                       .unitId = field("UnitID").AsInteger(),
                       .createdBy = field("CreatedBy").AsInteger(),
                       .created = field("Created").AsDateTime(),
                       .signedBy = field("SignedBy").AsInteger(),
                       .firstSignedVersion = field("FirstSignedVersion").AsInteger(),
                       .description = field("Description").AsString()});
    return result;
}

void SortToSendRows(QList<TToSendRow>& rows, TToSendOrder order)
{
    // The sort is stable, so rows equal in all three keys stay in the order they were read.
    std::stable_sort(rows.begin(), rows.end(), [order](const TToSendRow& a, const TToSendRow& b) {
        switch (order) {
        case TToSendOrder::Name:
            return std::tie(a.patientName, a.dataDate, a.moduleId) < std::tie(b.patientName, b.dataDate, b.moduleId);
        case TToSendOrder::DateAscending:
            return std::tie(a.dataDate, a.patientName, a.moduleId) < std::tie(b.dataDate, b.patientName, b.moduleId);
        case TToSendOrder::DateDescending:
            // Only the dates change sides: later dates come first, while patient and module still
            // ascend among rows of the same date and time.
            return std::tie(b.dataDate, a.patientName, a.moduleId) < std::tie(a.dataDate, b.patientName, b.moduleId);
        }
        return false;
    });
}

bool PassesToSendFilter(const TToSendRow& row, const TToSendFilter& filter,
                        const std::function<int(int userDataId)>& userIdOfDataId)
{
    if (filter.journalTypeId != -1 && row.journalTypeId != filter.journalTypeId)
        return false;
    if (filter.patientId != -1 && row.patientId != filter.patientId)
        return false;
    // With loginUserDataId 7, "Me" keeps just the rows with createdBy 7 and "Other" keeps all but
    // those.
    if (filter.createdBy == TCreatedByChoice::Me && row.createdBy != filter.loginUserDataId)
        return false;
    if (filter.createdBy == TCreatedByChoice::Other && row.createdBy == filter.loginUserDataId)
        return false;
    // The row holds the owner's data id but the filter a user id, so the two can't be compared
    // directly. The lookup comes last and is skipped when no owner is chosen.
    return filter.ownerUserId == -1 || userIdOfDataId(row.ownedBy) == filter.ownerUserId;
}

QString ToSendPatientText(const TToSendRow& row)
{
    if (!row.hasCodeNumber)
        return row.patientName;
    return row.patientName + QStringLiteral("  ") + FormatCodeNumber(row.codeNumber, row.codeNumberType, row.birthDate);
}

} // namespace qor
