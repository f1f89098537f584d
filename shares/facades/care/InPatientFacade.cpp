/*
 * Builds the column lists of the in-patient recordsets, creating a new list on each call. The full
 * stay and the stay list both start from one shared core and append their own columns, so a change
 * to the core reaches both.
 */
#include "InPatientFacade.h"

#include "FieldDefBuilders.h"

namespace qor::InPatientFacade {

using namespace FieldDefBuilders;
using namespace Fields;

namespace {

// Sizes the patient's name in the stay list and the Name column of the lookups alike.
constexpr int kPersonNameSize = 200;

// Thirteen columns come from here, which makes 19 in StayFields and 23 in StayListFields.
QList<FieldDef> StayCoreFields()
{
    return {Text(kIPItemID, kGuidTextSize),
            Integer(kVersion),
            Integer(kPatientID),
            Integer(kUnit),
            Integer(kLocatedAtUnit),
            Moment(kStartDate),
            Moment(kEndDate),
            Flag(kOutPatient),
            Integer(kWardID),
            Integer(kRoomID),
            Integer(kBedID),
            Memo(kWhyToDo),
            Memo(kComment)};
}

} // namespace

QList<FieldDef> StayFields()
{
    // Columns are appended after the core, so WardName has index 16 here but index 13 in
    // StayListFields; find columns by name when code handles both lists.
    return StayCoreFields() + QList<FieldDef>{Integer(kCreatedBy),
                                              Moment(kCreated),
                                              Flag(kDeleted),
                                              Text(kWardName, kPlaceNameSize),
                                              Text(kRoomName, kPlaceNameSize),
                                              Text(kBedName, kPlaceNameSize)};
}

QList<FieldDef> AttachmentFields()
{
    return {Integer(kJournalTypeID), Integer(kModuleID), Integer(kDataRowID)};
}

QList<FieldDef> CareProviderFields()
{
    return {Integer(kUserDataID)};
}

QList<FieldDef> StayListFields()
{
    return StayCoreFields() + QList<FieldDef>{Text(kWardName, kPlaceNameSize),
                                              Text(kRoomName, kPlaceNameSize),
                                              Text(kBedName, kPlaceNameSize),
                                              Memo(kUserStr),
                                              Integer(kDataRowCount),
                                              Text(kName, kPersonNameSize),
                                              Text(kCodeNumber, 40),
                                              Text(kCodeNumberType, 10),
                                              Moment(kBirthDate),
                                              Text(kSex, 10)};
}

QList<FieldDef> LookupFields(const QString& idField)
{
    // The caller picks the name of the first column: LookupFields(kWardID) gives WardID and Name.
    // The id column is an integer whatever name is passed.
    return {Integer(idField), Text(kName, kPersonNameSize)};
}

QList<FieldDef> WardSummaryFields()
{
    return {Integer(kWardID), Text(kWardName, kPlaceNameSize), Integer(kPatientCount), Integer(kMyPatientCount)};
}

} // namespace qor::InPatientFacade
