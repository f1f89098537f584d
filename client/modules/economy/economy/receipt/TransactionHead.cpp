/*
 * Moves the common transaction head from a stored server row into the members, and from the
 * members into the main row of a printed card. The two printing methods belong together: a card's
 * dataset must be defined with the fields of the first before the second can fill them.
 */
#include "TransactionHead.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FieldDefBuilders.h"
#include "PrintData.h"
#include "ZVPerson.h"

#include <algorithm>

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;
using namespace EconomyPrintData;

namespace {

// Used for both defining and filling the field, so the two spellings cannot drift apart.
const QString kPrintedNumber = QStringLiteral("Nummber");
const QString kPrintedSession = QStringLiteral("SessionID");
const QString kPrintedCopy = QStringLiteral("Copy");

} // namespace

// TrMainID, AddressID and EcCashRegName are not read here and keep the values they had.
void TTrHead::ReadStoredHead(const DataSet& row)
{
    EcModuleID = row.FieldByName(kEcModuleID).AsInteger();
    EcCashRegID = row.FieldByName(kEcCashRegID).AsInteger();
    TrDate = row.FieldByName(kTrDate).AsDateTime();
    CreatedBy = row.FieldByName(kCreatedBy).AsInteger();
    TrSessionID = row.FieldByName(kTrSessionID).AsInteger();
    Number = row.FieldByName(kNumber).AsInteger();
    UnitID = row.FieldByName(kUnitID).AsInteger();
    // A negative id is stored as 0, so -1 in the row reads as no patient.
    PatientID = std::max(row.FieldByName(kPatientID).AsInteger(), 0);
    IsLoaded = true;
}

QList<FieldDef> TTrHead::PrintedHeadFields()
{
    return {Integer(kEcCashRegID),    Text(kEcCashRegName, 50), Moment(kTrDate),           Text(kCreatedBy, 50),
            Text(kCreatedByInit, 10), Integer(kPrintedNumber),  Text(kPrintedSession, 50), Flag(kPrintedCopy)};
}

void TTrHead::FillPrintedHeadFields(DataSet& row, const TZVPerson& creator) const
{
    row.FieldByName(kEcCashRegID).SetValue(EcCashRegID);
    row.FieldByName(kEcCashRegName).SetAsString(EcCashRegName);
    row.FieldByName(kTrDate).SetAsDateTime(TrDate);
    row.FieldByName(kCreatedBy).SetAsString(creator.Name());
    row.FieldByName(kCreatedByInit).SetAsString(creator.Initial());
    row.FieldByName(kPrintedNumber).SetValue(Number);
    // The session id is an integer but its printed field is text, hence the conversion.
    row.FieldByName(kPrintedSession).SetAsString(QString::number(TrSessionID));
    row.FieldByName(kPrintedCopy).SetAsBoolean(IsLoaded);
}

} // namespace qor
